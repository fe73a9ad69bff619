/*
 * Builds the board from the level's items, hands a link's items over for the run, and refills the
 * board afterwards. GetItems takes the commander and squads out of their cells but leaves gates in
 * place. Spawn then puts down a gem and a gate where it may, and lets squads fill every cell still
 * free.
 */
#include "Game/Pelloran/Core/GridManager.h"

#include <queue>

#include "Engine/Scene/Random.h"

namespace {

constexpr float c_PauseAfterPlacing = 0.5f;
// New squads enter this far inside the row beyond the last, and wait as long as it would have taken to get there.
constexpr float c_EntryLead = 0.25f;

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    // An empty list makes at() throw, so there must be something to choose from.
    return choices.at(static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size()))));
}

// False when none is left.
bool KeepFreeCells(GridCells& cells) {
    // This shortens the caller's own list, so the gate's draw no longer includes the cell the gem
    // has taken.
    std::erase_if(cells, [](const Ref<GridCell>& cell) { return !cell->IsFree(); });
    return !cells.empty();
}

}  // namespace

void GridManager::Initialize() {
    m_Cells = Grid<Ref<GridCell>>(m_Size);
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            GridCell& cell = m_GridCellTemplate.Instantiate(m_CellsParent.Get());
            m_Cells(x, y) = cell;
            cell.Initialize({x, y}, m_Items(x, y));
            // Colour changers stay out of the count that SpawnGate holds against m_MaxGateCount.
            if (cell.ItemAs<GateItem>() && !cell.IsItemColorChange()) ++m_GateCount;
            if (IsPlayer(cell)) m_MainCharacter = cell.m_PlayerItem->Object().Get<CharacterPlayer>();
        }
    }
    // These are flat indices: on a board 5 wide, 7 means column 2 of row 1. The cell must hold a
    // gate.
    for (const int index : m_Hidden) m_Cells[index]->m_Item->Object().Require<GateItem>().SetHiddem();
}

Vec3 GridManager::GetPosition(Vec2i index) const {
    const Vec2 centred = Vec2(index) - Vec2(m_Size) * 0.5f;
    // On a 4 by 6 board, index (1, 2) gives (-1, 0, -1).
    return {centred.x, 0, centred.y};
}

GridItems GridManager::GetItems(const GridCells& cells) {
    GridItems items;
    items.reserve(cells.size());
    items.push_back(cells.front()->m_PlayerItem);
    cells.front()->RemovePlayer();

    for (size_t i = 1; i < cells.size(); ++i) {
        items.push_back(cells[i]->m_Item);
        if (cells[i]->IsItemCharacter()) cells[i]->RemoveItem();
    }
    // The commander belongs to the last cell before he has run there, so that cell no longer
    // counts as free.
    cells.back()->SetPlayerItem(*items.front());
    return items;
}

void GridManager::Spawn(GridCells cells) { m_SpawnSequence = StartSequence(SpawnSequence(std::move(cells))); }

// Squads must come last: they take all the free cells and would leave none for a gem or a gate.
Sequence GridManager::SpawnSequence(GridCells cells) {
    if (cells.size() > c_CellsForGem && SpawnColorChange(cells)) co_await Seconds(c_PauseAfterPlacing);
    if (SpawnGate(cells)) co_await Seconds(c_PauseAfterPlacing);
    for (int column = 0; column < m_Size.x; ++column) SpawnCharacters(column);
}

bool GridManager::SpawnColorChange(GridCells& cells) {
    if (!KeepFreeCells(cells)) return false;

    GateColorChange& gem = m_ColorChangeTemplate.Instantiate();
    AnyOf(cells)->SetItem(gem);
    gem.Initialize(m_MainCharacter->Object().Position());
    return true;
}

bool GridManager::SpawnGate(GridCells& cells) {
    if (m_GateCount >= m_MaxGateCount || m_GateTemplates.empty()) return false;
    // The draw comes first, so a failed one leaves the list of cells untouched.
    if (Random::Value() >= m_GateSpawnProbability || !KeepFreeCells(cells)) return false;

    GridCell& cell = *AnyOf(cells);
    GateItem& gate = AnyOf(m_GateTemplates).Instantiate();
    cell.SetItem(gate);
    gate.Initialize(Random::Value() < m_HiddenGateProbability);
    ++m_GateCount;
    return true;
}

// Squads fall past whatever else stands in the column into its lowest free rows, and new ones follow them.
void GridManager::SpawnCharacters(int column) {
    std::queue<GridCell*> holes;
    const auto fillLowestHole = [&holes](Character& squad) {
        holes.front()->SetItem(squad);
        holes.pop();
    };

    // Going up from row 0 keeps the lowest hole at the front of the queue, so a squad can only
    // fall.
    for (int row = 0; row < m_Size.y; ++row) {
        GridCell& cell = *m_Cells[{column, row}];
        if (auto* squad = cell.ItemAs<Character>(); squad && !holes.empty()) {
            cell.RemoveItem();
            fillLowestHole(*squad);
            squad->SlideDown();
        }
        // A cell just vacated is queued too. With a hole, a squad, a gate and a squad from the
        // bottom up, the squads land in rows 0 and 1, and row 3 is left for a new one.
        if (cell.IsFree()) holes.push(&cell);
    }

    for (int added = 0; !holes.empty(); ++added) {
        Character& squad = AnyOf(m_CharacterTemplates).Instantiate(m_ItemsParent.Get());
        // Set before fillLowestHole, which moves the squad under its cell; afterwards the same
        // numbers would be relative to that cell.
        squad.Object().SetLocalPosition({column, 0, static_cast<float>(m_Size.y) - c_EntryLead});
        fillLowestHole(squad);
        // All enter at the same point, so the waits of 0.25, 1.25, 2.25 and so on keep them apart.
        squad.SlideDown(static_cast<float>(added) + c_EntryLead);
    }
}

ItemColor GridManager::GetRandomCharacterColor() const { return AnyOf(m_CharacterTemplates).Prototype().m_Color; }

Character& GridManager::GetAdditionalCharacter(ItemColor color) const {
    const auto match =
        std::ranges::find(m_CharacterTemplates, color, [](const auto& squad) { return squad.Prototype().m_Color; });
    // A colour without a template falls back to the first one; an empty list throws.
    const auto& squad = match != m_CharacterTemplates.end() ? *match : m_CharacterTemplates.at(0);
    return squad.Instantiate(m_ItemsParent.Get());
}
