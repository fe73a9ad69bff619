// The parts of the bench command. Each adds its figures, and counts the errors that its runs have logged.
#pragma once

#include "playtest/Bench/BenchReport.h"

// Starts the game's own executable several times, and ends it again.
void BenchStart(const std::filesystem::path& game, BenchReport& report);
// The rest need a Window. This one wins the setup's level and makes a move in the next.
void BenchPlay(const RunSetup& setup, BenchReport& report);
void BenchSiege(const RunSetup& setup, BenchReport& report);
// Leaves the player to think in each of the levels.
void BenchThinking(std::initializer_list<RunSetup> setups, BenchReport& report);
