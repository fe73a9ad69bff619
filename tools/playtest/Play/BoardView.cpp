/*
 * Copies the live board into a plain snapshot and answers from it which cells a link may go to
 * next. Look fills every cell through See and notes the commander's place; NextCells narrows down
 * what Exits returns. The snapshot does not follow the game, so it has to be taken anew for each
 * move.
 */
#include "playtest/Play/BoardView.h"

#include "Game/Pelloran/Core/GridManager.h"
#include "Game/Pelloran/GridItems/GateAddition.h"
#include "Game/Pelloran/GridItems/GateMultiply.h"

namespace {

using Kind = SeenCell::Kind;

// The first match wins, so a colour change is a Gem even if its item is a GateItem too.
SeenCell See(const GridCell& cell) {
    if (cell.IsItemCharacter()) return {Kind::Squad, cell.GetItemColor()};
    if (cell.IsItemObstacle()) return {Kind::Boulder};
    if (cell.IsItemColorChange()) return {Kind::Gem};

    const auto* gate = cell.ItemAs<GateItem>();
    if (!gate) return {};
    // Returned without its value, which would otherwise give the gate away.
    if (gate->IsHidden()) return {Kind::HiddenGate};
    if (cell.ItemAs<GateAddition>()) return {Kind::AddGate, ItemColor::NA, gate->GetValue()};
    return {cell.ItemAs<GateMultiply>() ? Kind::MultiplyGate : Kind::SubtractGate, ItemColor::NA, gate->GetValue()};
}

}  // namespace

BoardView BoardView::Look() {
    const auto& board = GridManager::Instance()->Cells();
    BoardView view{Grid<SeenCell>(board.Size())};
    for (const auto& cell : board) {
        view.cells[cell->m_Index] = See(*cell);
        if (GridManager::IsPlayer(*cell)) view.commander = cell->m_Index;
    }
    return view;
}

std::vector<Vec2i> BoardView::Exits(Vec2i cell) const {
    // Clamped to the board, with diagonals included: a corner has three neighbours and an inner
    // cell eight.
    const Vec2i first = glm::max(cell - 1, 0);
    const Vec2i last = glm::min(cell + 1, cells.Size() - 1);
    std::vector<Vec2i> exits;
    for (Vec2i next = first; next.y <= last.y; ++next.y) {
        for (next.x = first.x; next.x <= last.x; ++next.x) {
            if (next != cell && cells[next].kind != Kind::Boulder) exits.push_back(next);
        }
    }
    return exits;
}

std::vector<Vec2i> BoardView::NextCells(const Link& link) const {
    ItemColor required = ItemColor::NA;
    for (const Vec2i cell : link) {
        // The latest squad or gem decides. See gives a gem no colour, so after red squads and a
        // gem any colour may follow, whereas gates leave the demand for red in place.
        if (cells[cell].kind == Kind::Squad || cells[cell].kind == Kind::Gem) required = cells[cell].color;
    }

    std::vector<Vec2i> next = Exits(link.back());
    std::erase_if(next, [&](Vec2i cell) {
        const bool clashes =
            cells[cell].kind == Kind::Squad && required != ItemColor::NA && cells[cell].color != required;
        return clashes || std::ranges::find(link, cell) != link.end();
    });
    return next;
}
