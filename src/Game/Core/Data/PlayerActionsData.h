// Counters of what the player has done.
#pragma once

namespace Velmora::Core {

// The counters that concern ads alone.
struct PlayerActionsData {
    int interstitialShownAmount = 0;
    int rvShownAmount = 0;
    int lastLaunchTime = 0;
};

namespace Data {

// The counters that are saved.
struct PlayerActionsData {
    int interstitialShownAmount = 0;
    int rvShownAmount = 0;
    int lastLaunchTime = 0;
    int boostersUsed = 0;
    int extraSlotsUsed = 0;
    int extraBoxUsed = 0;
    int pickerUsed = 0;
    int coinsSpent = 0;
    int lastLevelCumulativePlaytime = 0;

    bool operator==(const PlayerActionsData&) const = default;
};

}  // namespace Data
}  // namespace Velmora::Core
