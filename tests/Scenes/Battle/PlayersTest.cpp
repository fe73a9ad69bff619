/*
 * Checks the automatic players by drawing their links on real boards, and checks that whole games
 * repeat under the same seed.
 */
#include <set>

#include "BattleFixture.h"
#include "playtest/Play/LevelPlay.h"

namespace {

class PlayersTest : public BattleFixture {};

TEST_F(PlayersTest, ThePlannerFindsTheStrongestLinkThatItCanSee) {
    // In the first row three squads and then x3 make 9, where the gate taken first would leave 3.
    // In the third the way left gives (3 - 1) * 4 = 8 against 4 on the right.
    const std::pair<Rows, const char*> cases[] = {
        {{"r r r", "C x3 b"}, "a1 a2 b2 c2 b1"},  // the multiplier last
        {{"g g g C r * b b b"}, "d1 e1 f1 g1 h1 i1"},
        {{"x4 -1 r r r C g g g g"}, "f1 e1 d1 c1 b1 a1"},    // a toll that is worth paying
        {{"?+9 C r r r"}, "b1 c1 d1 e1"},                    // it does not know what is hidden
        {{"# # # g g", "r C b g #", "# # # # #"}, "b2 c2"},  // of two links alike, the one that ends in the open
    };
    for (const auto& [rows, cells] : cases) {
        Begin(rows);
        DrawLink(*this, Planner()(BoardView::Look()));
        EXPECT_EQ(LinkedCells(), cells) << rows.front();
    }
}

TEST_F(PlayersTest, TheCasualPlayerDrawsLegalLinksOfTwoToFiveCells) {
    Begin({"r * b g", "r # ?x2 g", "b C +2 g"});
    const Player casual = Casual(1);
    std::set<size_t> lengths;
    for (int i = 0; i < 40; ++i) {
        const ::Link link = casual(BoardView::Look());
        lengths.insert(link.size());
        ASSERT_NO_THROW(DrawLink(*this, link));
        // Cancelled before the release, so no move is played and all forty links are drawn on the
        // same board.
        Links().CancelLink();
        Release();
    }
    // The set is sorted and holds no duplicates, so this asks that each length turned up and no
    // other.
    EXPECT_THAT(lengths, testing::ElementsAre(2, 3, 4, 5));
}

TEST(ReplayTest, TheSameSeedGivesTheSameGame) {
    const auto play = [](uint64_t seed) {
        HeadlessRun run({.assetsFolder = PELLORAN_ASSETS, .seed = seed, .level = 17});
        std::vector<Link> links;
        const auto note = [&](const BoardView& board) { return links.emplace_back(Planner()(board)); };
        const LevelResult result = PlayLevel(run, note);
        EXPECT_THAT(run.Errors(), testing::IsEmpty());
        // The state of the dice is compared too, which catches an extra roll that changed nothing
        // else.
        return std::tuple(result, links, run.Seconds(), Runtime::Current().Dice().Bits());
    };
    const auto game = play(1);
    EXPECT_EQ(play(1), game);
    EXPECT_NE(std::get<1>(play(2)), std::get<1>(game));
}

}  // namespace
