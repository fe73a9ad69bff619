// Compares the figures of the levels that a campaign played with those pinned in a table, a line to a level.
#pragma once

#include <map>
#include <string>
#include <vector>

struct PinnedDifference {
    // "(none)" where the one has no line for the level that the other has.
    std::string pinned;
    std::string played;

    bool operator==(const PinnedDifference&) const = default;
};

// Each pinned line is matched with the played line of its level. Levels that were not played are not compared, so
// that a few levels can be played against the whole table; when every level was played, a pinned line of any other
// level differs too. A pinned line that names no level, or a level named twice, always differs.
std::vector<PinnedDifference> DifferencesFromPinned(const std::string& pinnedTable,
                                                    const std::map<int, std::string>& played, bool isEveryLevel);
