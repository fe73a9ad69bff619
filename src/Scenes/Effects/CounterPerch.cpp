#include "Scenes/Effects/CounterPerch.h"

#include <limits>

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Pelloran/Core/GridManager.h"
#include "Game/Pelloran/Core/LinkManager.h"

namespace {

// Corners are numbered as the lines between cells: corner (x, y) touches columns x - 1 and x, rows y - 1 and y.
constexpr float c_Height = 0.4f;
// In cells from the last, so that the counter is seen to belong to the link's end.
constexpr float c_Reach = 3;
// Costs of a corner, over the square of its distance from the best one, a row above the last cell. Of two that are
// as far from that, the nearer to the last cell wins.
constexpr float c_CostPerRowBelowTheFinger = 4;
constexpr float c_CostOverAGate = 1000;
// A squad next to the last cell may be the next one linked, and its colour must be seen.
constexpr float c_CostOverANeighbour = 100;
constexpr float c_CostOfReach = 0.1f;

bool HoldsGate(const GridManager& board, Vec2i cell) {
    return board.Cells().Contains(cell) && board.Cells()[cell]->ItemAs<GateItem>() != nullptr;
}

// A squad that the colour rule lets the link take next. Those of other colours may be covered: the counter then
// stays beside the link's end rather than wandering off to a corner that touches none of them.
bool IsNextSquad(const GridManager& board, Vec2i last, Vec2i cell) {
    const Vec2i away = glm::abs(cell - last);
    if (std::max(away.x, away.y) != 1 || !board.Cells().Contains(cell)) return false;
    const GridCell& next = *board.Cells()[cell];
    const GridCells& link = LinkManager::Instance()->Link();
    const auto isLinked = [&](const auto& linked) { return linked.Get() == &next; };
    return next.IsItemCharacter() && std::ranges::none_of(link, isLinked) && LinkManager::CanJoin(link, next);
}

std::array<Vec2i, 4> CellsAround(Vec2i corner) {
    return {corner, corner - Vec2i(1, 0), corner - Vec2i(0, 1), corner - Vec2i(1, 1)};
}

float CostOfCovering(const GridManager& board, Vec2i last, Vec2i corner) {
    const auto cells = CellsAround(corner);
    if (std::ranges::any_of(cells, [&](Vec2i cell) { return HoldsGate(board, cell); })) return c_CostOverAGate;
    if (std::ranges::any_of(cells, [&](Vec2i cell) { return IsNextSquad(board, last, cell); })) {
        return c_CostOverANeighbour;
    }
    return 0;
}

}  // namespace

Vec3 CounterPerch::Perch(const GridCell& last) {
    const GridManager& board = *GridManager::Instance();
    const Vec2i at = last.m_Index;
    // Towards the board's middle.
    const Vec2i best = at + Vec2i(2 * at.x <= board.m_Size.x - 1 ? 1 : 0, 2);
    Vec2i chosen = best;
    float lowestCost = std::numeric_limits<float>::max();
    // The flame rises about a row over the counter: a row inside the far edge, neither reaches the enemies.
    for (int y = 0; y < board.m_Size.y; ++y) {
        for (int x = 0; x <= board.m_Size.x; ++x) {
            const Vec2i corner{x, y};
            const bool isUnderTheFinger = (x == at.x || x == at.x + 1) && (y == at.y || y == at.y + 1);
            const float reach = glm::distance(Vec2(corner) - 0.5f, Vec2(at));
            if (isUnderTheFinger || reach > c_Reach) continue;
            const Vec2 fromBest(corner - best);
            const float cost = glm::dot(fromBest, fromBest) + c_CostOfReach * reach * reach +
                               c_CostPerRowBelowTheFinger * static_cast<float>(std::max(at.y - y, 0)) +
                               CostOfCovering(board, at, corner);
            if (cost < lowestCost) {
                lowestCost = cost;
                chosen = corner;
            }
        }
    }
    const Vec2 offset = Vec2(chosen - at) - 0.5f;
    const Vec3 cell = last.Object().Position();
    return {cell.x + offset.x, c_Height, cell.z + offset.y};
}

void CounterPerch::OnFrame() {
    // The counter puts its flame over the last cell whenever the link changes.
    ParticleSystem& flame = *m_Counter->m_Particles;
    const Vec3 cell = flame.Object().Position();
    const auto links = LinkManager::Instance();
    if (cell == m_Perch || !links || links->Link().empty() || !GridManager::Instance()) return;

    m_Perch = Perch(*links->Link().back());
    m_Counter->m_Text->Object().SetPosition(Camera::Main()->WorldToScreen(m_Perch));
    flame.Object().SetPosition(m_Perch);

    // Put out and lit anew, or what is already burning would stay behind.
    const bool isBurning = flame.IsPlaying();
    flame.SetEnabled(false);
    flame.SetEnabled(true);
    if (isBurning) flame.Play();
}
