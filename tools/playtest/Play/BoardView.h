// The battle's board as a player sees it, and the rules of linking as a player knows them. It holds neither what a
// hidden gate is nor anything about the refill, so whoever decides from it cannot cheat.
#pragma once

#include <vector>

#include "Game/Pelloran/Core/Grid.h"
#include "Game/Pelloran/GridItems/GridItem.h"

// Cells by column and row, the commander's first.
using Link = std::vector<Vec2i>;

struct SeenCell {
    enum class Kind { Empty, Squad, Boulder, Gem, AddGate, MultiplyGate, SubtractGate, HiddenGate };

    Kind kind = Kind::Empty;
    ItemColor color = ItemColor::NA;
    // The number on a gate's face.
    int value = 0;
};

struct BoardView {
    // Of the level in play.
    static BoardView Look();

    // The cells next to `cell` that are not boulders.
    std::vector<Vec2i> Exits(Vec2i cell) const;
    // The cells that may be added to `link`.
    std::vector<Vec2i> NextCells(const Link& link) const;

    Grid<SeenCell> cells;
    Vec2i commander{0};
};
