/*
 * Sorts the pinned table into a map by level, then walks both maps to list what differs. Lines
 * that cannot be matched wait among the strays, so the result runs: played levels, pinned levels
 * left over, strays.
 */
#include "playtest/Play/PinnedTable.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view c_None = "(none)";

// The number after "level" at the start of a line of the table.
std::optional<int> LevelOf(std::string_view line) {
    constexpr std::string_view c_Word = "level";
    if (!line.starts_with(c_Word)) return {};
    line.remove_prefix(c_Word.size());
    const size_t start = line.find_first_not_of(' ');
    // Zero means that no space follows the word, as in "level7" or "levels 7".
    if (start == 0 || start == std::string_view::npos) return {};
    int level = 0;
    // Parsing stops at the first character that is no digit, so "level 12: 30" gives 12.
    if (std::from_chars(line.data() + start, line.data() + line.size(), level).ec != std::errc()) return {};
    return level;
}

}  // namespace

std::vector<PinnedDifference> DifferencesFromPinned(const std::string& pinnedTable,
                                                    const std::map<int, std::string>& played, bool isEveryLevel) {
    std::map<int, std::string> pinned;
    std::vector<std::string> strays;
    for (size_t start = 0; start < pinnedTable.size();) {
        // A last line without a newline gives npos, which is cut to the table's length.
        const size_t end = std::min(pinnedTable.find('\n', start), pinnedTable.size());
        const std::string line = pinnedTable.substr(start, end - start);
        start = end + 1;
        const std::optional<int> level = LevelOf(line);
        if (level && !isEveryLevel && !played.contains(*level)) continue;
        // The first line of a level stays pinned; a second one is refused by the map and becomes a
        // stray, as does an empty line.
        if (!level || !pinned.emplace(*level, line).second) strays.push_back(line);
    }

    std::vector<PinnedDifference> differences;
    for (const auto& [level, line] : played) {
        const auto found = pinned.find(level);
        const std::string was = found == pinned.end() ? std::string(c_None) : found->second;
        if (was != line) differences.push_back({was, line});
    }
    // Adds nothing unless isEveryLevel is set, as unplayed levels were skipped above.
    for (const auto& [level, line] : pinned) {
        if (!played.contains(level)) differences.push_back({line, std::string(c_None)});
    }
    for (std::string& line : strays) differences.push_back({std::move(line), std::string(c_None)});
    return differences;
}
