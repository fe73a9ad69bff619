// The commands of the playtest tool, one to a file. Each returns its figures, which become the last line of output.
// The tool fails when their "errors" is not 0: a logged error, a stall, or a loss where a win is due.
#pragma once

#include <nlohmann/json.hpp>

#include "playtest/Options.h"

using Figures = nlohmann::ordered_json;

Figures Bench(Options& options);
Figures Campaign(Options& options);
Figures Shots(Options& options);
Figures ShowGallery(Options& options);
Figures MonkeyPlay(Options& options);
Figures KillSaves(Options& options);
