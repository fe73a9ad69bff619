// The run of a released link: the commander leads along its cells, and each squad falls in behind as the head of
// the line reaches it. Positions are shares of the path, from 0 at the first cell to 1 at the last.
#pragma once

#include <vector>

#include "Game/Core/SingletonComponent.h"
#include "Game/Pelloran/Core/GridManager.h"

class ChainManager : public SingletonComponent<ChainManager> {
public:
    // The cells that the run has emptied, and how many gates it has used up, gems left out.
    static inline Event<const GridCells&, int> OnMoveComplete;

    // Item i is that of cell i; the first is the commander. There are at least two.
    Sequence MoveSequence(GridCells cells, GridItems items);
    void Move(GridCells cells, GridItems items);

    // New squads join behind those that are running, ahead of those that still wait.
    void Addition(int count);
    void Subtraction(Character& character);
    // The commander and the squads that the head has reached.
    int GetMovingCount() const;

    float m_Speed = 1;
    Ref<GridManager> m_GridManager;

private:
    void RevealGates(const GridItems& items);
    void FormLine(const GridItems& items);
    void MoveLine();
    // Returns how many were used up; the cell of a gate that stays is dropped from m_Cells.
    int ConsumeGates();
    void Disband();

    ItemColor AdditionColor() const;
    // Closes every gap in the line and moves the end of the run to match.
    void SpaceLine();
    float Steps() const { return static_cast<float>(m_Cells.size() - 1); }

    GridCells m_Cells;
    PathGates m_Gates;
    std::vector<Ref<Character>> m_Chain;
    // In world units.
    float m_ChainLength = 0;
    float m_MoveEnd = 0;
    float m_Position = 0;
    int m_GateCount = 0;
};
