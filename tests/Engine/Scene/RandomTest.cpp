/*
 * Draws whole numbers from one stream and checks that they stay within half-open ranges, with
 * empty, reversed and negative ones among them.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "Engine/Scene/Random.h"

namespace {

TEST(RandomTest, AWholeNumberLiesFromTheLowerBoundUpToTheUpperAndAnEmptyRangeGivesTheLower) {
    RandomStream dice(7);
    // From INT_MIN to INT_MAX the distance does not fit an int, so a plain to - from would
    // overflow.
    const struct {
        int from;
        int to;
    } cases[] = {{3, 3}, {5, 2}, {0, 1}, {-4, -1}, {INT_MIN, INT_MAX}};
    for (const auto& [from, to] : cases) {
        for (int i = 0; i < 200; ++i) {
            const int value = dice.Range(from, to);
            if (to <= from) {
                ASSERT_EQ(value, from) << from << ".." << to;
            } else {
                ASSERT_TRUE(value >= from && value < to) << from << ".." << to << ": " << value;
            }
        }
    }
    // Both ends of a short range come up.
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(dice.Range(-1, 2));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
}

}  // namespace
