/*
 * Runs DifferencesFromPinned over a table of named cases, each with a pinned text, the lines
 * played by level, and the differences expected in order.
 */
#include <gmock/gmock.h>

#include "playtest/Play/PinnedTable.h"

// Found by the test's messages beside the type.
static void PrintTo(const PinnedDifference& difference, std::ostream* out) {
    *out << "pinned '" << difference.pinned << "', played '" << difference.played << "'";
}

namespace {

TEST(PinnedTableTest, ComparesTheLevelsPlayedEachWithItsOwnLine) {
    const std::string whole = "level  1  moves 3\nlevel  2  moves 2\nlevel 10  moves 4\n";
    const std::map<int, std::string> firstTwo{{1, "level  1  moves 3"}, {2, "level  2  moves 2"}};
    const struct {
        const char* name;
        std::string pinned;
        std::map<int, std::string> played;
        // Decides whether a pinned level that was not played counts. Level 10 is missing from the
        // two played levels in both the first case and the fifth, but only the fifth, with true,
        // reports it.
        bool isEveryLevel;
        // A side with no line reads "(none)". A second line for the same level and a line naming
        // no level are reported even with false. An empty line in the middle counts as well, but
        // the newline that ends a table adds nothing.
        std::vector<PinnedDifference> differences;
    } cases[] = {
        {"a few levels against the whole table", whole, firstTwo, false, {}},
        {"every level as pinned",
         whole,
         {{1, "level  1  moves 3"}, {2, "level  2  moves 2"}, {10, "level 10  moves 4"}},
         true,
         {}},
        {"a level that came to other figures",
         whole,
         {{2, "level  2  moves 5"}},
         false,
         {{"level  2  moves 2", "level  2  moves 5"}}},
        {"a level played that the table lacks",
         "level  1  moves 3\n",
         firstTwo,
         false,
         {{"(none)", "level  2  moves 2"}}},
        {"a pinned level that the whole campaign no longer has",
         whole,
         firstTwo,
         true,
         {{"level 10  moves 4", "(none)"}}},
        {"a level pinned twice", whole + "level  2  moves 2\n", firstTwo, false, {{"level  2  moves 2", "(none)"}}},
        {"a line that names no level",
         "level  1  moves 3\nlevels 2\n\nlevel  2  moves 2",
         firstTwo,
         false,
         {{"levels 2", "(none)"}, {"", "(none)"}}},
    };
    for (const auto& [name, pinned, played, isEveryLevel, differences] : cases) {
        EXPECT_EQ(DifferencesFromPinned(pinned, played, isEveryLevel), differences) << name;
    }
}

}  // namespace
