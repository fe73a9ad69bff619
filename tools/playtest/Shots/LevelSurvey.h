// What the battle's levels are like, so that pictures are taken on a level of the right kind whatever the campaign
// holds.
#pragma once

#include <functional>
#include <vector>

#include "playtest/Shots/Album.h"

struct LevelFacts {
    // Counted from 1.
    int number = 0;
    bool hasHints = false;
    bool isHard = false;
    bool isBoss = false;
    bool hasCastle = false;
    int cells = 0;
    int gates = 0;

    bool IsOrdinary() const { return hasCastle && !hasHints && !isHard && !isBoss; }
};

std::vector<LevelFacts> SurveyBattle(const Album& album);
// The number of the first level of a kind. Throws when there is none.
int FirstLevel(const std::vector<LevelFacts>& levels, const std::function<bool(const LevelFacts&)>& isOfKind);
