// A level of the shooter, as read from its file.
//
//     {
//       "idea": "A barrel on a crate, beside a plank",
//       "stands": [{"x": 0, "width": 4, "height": 1, "front": -0.8}],
//       "targets": [{"kind": "crate", "at": [-1, 1, 0]}, {"kind": "barrel", "at": [-1, 2, 0], "size": 0.8}],
//       "planks": [{"at": [1, 1, 0], "length": 2}],
//       "hint": {"caption": "Tap the crate!", "target": 0},
//       "castle": "boss"
//     }
//
// Only the targets are required. "at" is the middle of a thing's underside. A crate is 1 high, a barrel 1.2, a
// dummy 1.4 and a tower 1.5, each times its size; a plank is 0.2. A stand runs from its front to the back of the
// arena. There is one hint at most: any hit ends it, and a second could point at a target that a stray ball has
// taken.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scenes/JsonValue.h"

struct ShooterLevelFile {
    struct Target {
        std::string model;
        Vec3 base;
        // Of the box that it collides as.
        Vec3 extent;
        float size;
    };

    struct Block {
        Vec3 base;
        Vec3 extent;
    };

    struct Hint {
        std::string caption;
        size_t target;
    };

    // Throws ContentError.
    static ShooterLevelFile Read(const JsonValue& json);

    std::vector<Target> targets;
    std::vector<Block> stands;
    std::vector<Block> planks;
    std::optional<Hint> hint;
    bool hasBossCastle = false;
};
