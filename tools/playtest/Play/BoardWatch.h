// Checks the battle's board whenever it waits for a move.
#pragma once

#include "Game/Pelloran/Core/GridManager.h"
#include "Game/Session/GameManager.h"

class BoardWatch : public Referable {
public:
    BoardWatch();

    // After every frame. Throws std::runtime_error.
    void Check(const Velmora::Core::GameManager& game);

private:
    static void CheckCells(const GridManager& board, bool mayHaveHoles);
    static void CheckItems(const GridManager& board);

    // The move that loses a level is not followed by a refill.
    Ref<GridManager> m_UnfilledBoard;
    // When the present wait for a move began.
    std::optional<double> m_WaitingSince;
    bool m_HasCheckedItems = false;
};
