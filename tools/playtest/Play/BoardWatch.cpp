/*
 * Holds the battle's board to its rules in each frame in which a move could be made. Check
 * examines the cells in every such frame, but the items only once per wait, after they have had
 * time to settle. A broken rule is thrown by Require, and scenes other than the battle are passed
 * over.
 */
#include "playtest/Play/BoardWatch.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Game/Pelloran/Core/ChainManager.h"
#include "Game/Pelloran/Core/PelloranGameManager.h"

namespace {

// By then new squads have slid in and used gates have vanished.
constexpr double c_SettlingTime = 1.5;
constexpr float c_FarthestFromCell = 0.1f;

void Require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(fmt::format("Between moves, {}", fault));
}

}  // namespace

BoardWatch::BoardWatch() {
    // A completed move ends the allowance for holes that a lost level gave its board.
    ChainManager::OnMoveComplete.Subscribe(this, [this](const auto&...) { m_UnfilledBoard = nullptr; });
}

void BoardWatch::Check(const Velmora::Core::GameManager& game) {
    const auto* battle = dynamic_cast<const PelloranGameManager*>(&game);
    if (!battle) return;
    // Remembers which board was lost, so that holes are excused on that one alone and not on the
    // board of a new level.
    if (game.GetGameState() == PelloranGameManager::GameState::Fail) m_UnfilledBoard = GridManager::Instance();

    if (!battle->CanMove()) {
        // Makes the next wait start its own count of 1.5 s.
        m_WaitingSince.reset();
        return;
    }
    const Ref<GridManager> board = GridManager::Instance();
    CheckCells(*board, board == m_UnfilledBoard);
    if (!m_WaitingSince) {
        m_WaitingSince = Time::Now();
        m_HasCheckedItems = false;
    }
    // The flag is exchanged only once the time is up, so the items are checked exactly once per
    // wait.
    if (Time::Now() - *m_WaitingSince > c_SettlingTime && !std::exchange(m_HasCheckedItems, true))
        CheckItems(*board);
}

void BoardWatch::CheckCells(const GridManager& board, bool mayHaveHoles) {
    int commanders = 0;
    int gates = 0;
    for (const auto& cell : board.Cells()) {
        Require(mayHaveHoles || !cell->IsFree(), "the board has a hole");
        if (cell->m_PlayerItem) ++commanders;
        // Colour changes are left out, as GateCount is compared with the other gates alone.
        if (cell->ItemAs<GateItem>() && !cell->IsItemColorChange()) ++gates;
    }
    Require(commanders == 1, "the board has not exactly one commander");
    Require(gates == board.GateCount(), "the gate count is not that of the board");
}

void BoardWatch::CheckItems(const GridManager& board) {
    size_t held = 0;
    for (const auto& cell : board.Cells()) {
        for (const Ref<GridItem>& item : {cell->m_Item, cell->m_PlayerItem}) {
            if (!item) continue;
            ++held;
            const float distance = glm::distance(item->Object().Position(), cell->Object().Position());
            Require(item->IsRunning() && distance < c_FarthestFromCell,
                    fmt::format("{} is not to be seen on {}", item->Object().Name(), cell->Object().Name()));
        }
    }
    // Every held item was counted above, so a different total in the scene means a stray one.
    Require(Scene::FindAll<GridItem>(true).size() == held, "an item has no cell");
}
