// The two players by which the battle's levels are measured. They are the yardstick: a level that they find too
// hard or too easy is mended in its file, never here.
#pragma once

#include <functional>

#include "playtest/Play/BoardView.h"

// Chooses the next move.
using Player = std::function<Link(const BoardView&)>;

// Looks for the link that brings the most soldiers, one move at a time.
Player Planner();
// Draws any legal link of two to five cells. Its dice are its own, not the game's.
Player Casual(uint64_t seed);
