// A level's board: builds its cells from the layout, gives up the items of a released link, and refills after a
// move.
#pragma once

#include <vector>

#include "Game/Core/SingletonComponent.h"
#include "Game/Pelloran/Core/Grid.h"
#include "Game/Pelloran/Core/GridCell.h"
#include "Game/Pelloran/GridItems/CharacterPlayer.h"
#include "Game/Pelloran/GridItems/GateColorChange.h"

class GridManager : public SingletonComponent<GridManager> {
public:
    // A link of more cells than this earns a gem.
    static constexpr size_t c_CellsForGem = 10;

    // Once per level object.
    void Initialize();

    // Where a cell lies, measured from the middle of the board.
    Vec3 GetPosition(Vec2i index) const;
    static bool IsPlayer(const GridCell& cell) { return static_cast<bool>(cell.m_PlayerItem); }

    // Takes the commander and the squads out of a link's cells and gives the commander to the last. Item i is that
    // of cell i; gates stay in their cells until the run consumes them.
    static GridItems GetItems(const GridCells& cells);
    void GatesConsumed(int gateCount) { m_GateCount -= gateCount; }
    // Starts the refill. A gem or a gate goes to one of `cells`; squads fill every hole of the board.
    void Spawn(GridCells cells);
    bool IsRefilling() const { return m_SpawnSequence.IsRunning(); }

    ItemColor GetRandomCharacterColor() const;
    // Of the first colour in play when `color` is not one of them.
    Character& GetAdditionalCharacter(ItemColor color) const;

    Ref<CharacterPlayer> GetPlayer() const { return m_MainCharacter; }
    const Grid<Ref<GridCell>>& Cells() const { return m_Cells; }
    // The gates on the board, gems left out.
    int GateCount() const { return m_GateCount; }

    Vec2i m_Size{0};
    // A template for every cell, exactly one of them the commander.
    Grid<TemplateOf<GridItem>> m_Items;
    // The flat indices of the gates that start hidden.
    std::vector<int> m_Hidden;
    TemplateOf<GridCell> m_GridCellTemplate;
    // In both, cell (x, y) lies at (x, 0, y).
    Ref<SceneObject> m_CellsParent;
    Ref<SceneObject> m_ItemsParent;
    std::vector<TemplateOf<Character>> m_CharacterTemplates;
    TemplateOf<CharacterPlayer> m_PlayerTemplate;
    std::vector<TemplateOf<GateItem>> m_GateTemplates;
    float m_GateSpawnProbability = 0;
    float m_HiddenGateProbability = 0;
    int m_MaxGateCount = 0;
    TemplateOf<GateColorChange> m_ColorChangeTemplate;

private:
    Sequence SpawnSequence(GridCells cells);
    // Both tell whether they placed anything.
    bool SpawnColorChange(GridCells& cells);
    bool SpawnGate(GridCells& cells);
    void SpawnCharacters(int column);

    Ref<CharacterPlayer> m_MainCharacter;
    Grid<Ref<GridCell>> m_Cells;
    int m_GateCount = 0;
    SequenceHandle m_SpawnSequence;
};
