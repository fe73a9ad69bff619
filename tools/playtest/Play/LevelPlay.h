// Plays the level of a run by touches, whole or step by step. A stall, or a touch that the game does not take as it
// was meant, is thrown as std::runtime_error.
#pragma once

#include "playtest/Play/HeadlessRun.h"
#include "playtest/Play/Players.h"

struct LevelResult {
    bool isWon = false;
    // Links drawn, or balls fired.
    int moves = 0;
    // What the commander and his enemies have left; 0 in the shooter.
    int health = 0;
    int enemyHealth = 0;

    bool operator==(const LevelResult&) const = default;
};

// From the loading of the level to its win or fail screen. The shooter has no use for the player.
LevelResult PlayLevel(HeadlessRun& run, const Player& player);

// Waits until the level takes touches, and accepts it if it is a boss level.
void EnterLevel(HeadlessRun& run);

// Waits until the siege is over and the board at rest. False when the battle has been won or lost.
bool AwaitTurn(HeadlessRun& run);
Vec2 ScreenPointOf(Vec2i cell);
// Leaves the finger on the last cell; the move starts with its release.
void DrawLink(Driver& driver, const Link& link);

// Taps one of the targets that have not been hit, and watches the ball.
void ShootTarget(HeadlessRun& run, int shotsSoFar);
