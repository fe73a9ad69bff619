// A battle level as its file describes it. Everything else about its look is derived from this.
//
//     {
//       "board": ["r  r  +3 b  b",
//                 "g  r  #  b  ?x2",
//                 "g  g  C  *  o"],
//       "health": 6,
//       "castle": {"health": 30, "kind": "keep"},
//       "footSoldiers": [1, 3, 1],
//       "archer": "wall",
//       "refill": {"colors": ["r", "g", "b"], "gates": ["+2", "+2", "x2"],
//                  "gateChance": 0.5, "hiddenChance": 0.2, "maxGates": 3},
//       "tutorial": [{"text": "Drag to link", "from": "C", "to": "a1"}]
//     }
//
// The board's first row is the far one. r, g, b and o are squads, C is the commander, # a boulder and * a gem;
// +n, xn and -n are gates of 1 to 20 (x of 2 to 20), hidden when a ? comes first. "health" is the commander's.
//
// A castle is a "keep" or the grander "citadel"; "footSoldiers" lists the health of each. A level needs one or the
// other. The archer stands on the castle's "wall" and falls with it, or on a "tower" of his own.
//
// A refill draws evenly from its lists, so an entry that is repeated is more likely. Without "gates" it adds none.
//
// Each move goes on to the next tutorial step. Cells are named as in chess, a1 being the nearest on the left, and C
// is wherever the commander stands. The hand taps "from", or drags from there "to" another cell. A step may also
// set its "delay" in seconds, and the flags "arrow", "focus1" and "focus2".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Pelloran/Core/Grid.h"
#include "Game/Pelloran/GridItems/GridItem.h"
#include "Scenes/JsonValue.h"

struct BoardPiece {
    enum class Kind { Squad, Commander, Boulder, Gem, AddGate, MultiplyGate, SubtractGate };

    Kind kind = Kind::Squad;
    ItemColor color = ItemColor::NA;
    // A gate's number; 0 for everything else.
    int value = 0;
    bool isHidden = false;

    bool IsGate() const { return value > 0; }
    bool operator==(const BoardPiece&) const = default;
};

struct BattleLevel {
    struct Castle {
        int health = 1;
        bool isCitadel = false;
    };

    struct Refill {
        std::vector<ItemColor> colors;
        std::vector<BoardPiece> gates;
        float gateChance = 0;
        float hiddenChance = 0;
        int maxGates = 0;
    };

    // None stands for the commander's cell.
    using Spot = std::optional<Vec2i>;

    struct Hint {
        std::string text;
        Spot from;
        bool isDrag = false;
        Spot to;
        float delay = 0;
        bool showsArrow = false;
        bool showsFocus1 = false;
        bool showsFocus2 = false;
    };

    // Row 0 is the near one.
    Grid<BoardPiece> board;
    int health = 1;
    std::optional<Castle> castle;
    std::vector<int> footSoldiers;
    bool isArcherOnWall = true;
    Refill refill;
    std::vector<Hint> tutorial;
};

// Throws ContentError for a level that breaks a rule.
BattleLevel ReadBattleLevel(const JsonValue& json);
