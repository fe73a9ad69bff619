#include "Game/Pelloran/Core/LinkManager.h"
#include "Game/Session/VMRProjectDebugger.h"
#include "Scenes/Battle/BattleLevel.h"
#include "Support/RuntimeTest.h"
#include "playtest/OnScreen.h"
#include "playtest/Play/LevelPlay.h"

namespace {

using State = Velmora::Core::GameManager::GameState;

const std::string c_Folder = "levels/battle/";

std::vector<BattleLevel> ShippedLevels() {
    Runtime runtime({.assetsFolder = PELLORAN_ASSETS});
    std::vector<BattleLevel> levels;
    for (const JsonValue& entry : JsonValue::Load(c_Folder + "catalogue.json")["levels"].Items()) {
        levels.push_back(ReadBattleLevel(JsonValue::Load(c_Folder + entry["file"].AsString())));
    }
    return levels;
}

TEST(CampaignTest, EveryLevelLoadsWithAMoveToMake) {
    const auto levels = ShippedLevels();
    HeadlessRun run({.assetsFolder = PELLORAN_ASSETS});
    for (int number = 1; const BattleLevel& level : levels) {
        SCOPED_TRACE(number++);
        run.Frames(2);
        const BoardView board = BoardView::Look();
        EXPECT_EQ(board.cells.Size(), level.board.Size());
        EXPECT_FALSE(board.NextCells({board.commander}).empty());
        // A +n gate can add squads only of the refill's colours.
        for (const SeenCell& cell : board.cells) {
            if (cell.kind == SeenCell::Kind::Squad) EXPECT_THAT(level.refill.colors, testing::Contains(cell.color));
        }

        HeadlessRun::Game().m_VMRProjectDebugger->OnDebugNextLevel.Raise();
        run.Await("the next level", [] { return HeadlessRun::Game().GetGameState() != State::Win; });
    }
    EXPECT_THAT(run.Errors(), testing::IsEmpty());
}

TEST(CampaignTest, AFingerThatFollowsATutorialsHandMakesAMove) {
    const auto levels = ShippedLevels();
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const auto& hints = levels[static_cast<size_t>(number - 1)].tutorial;
        ASSERT_FALSE(hints.empty());
        // After a move the board is anyone's guess; all that is certain is that a link starts on the commander.
        for (const auto& hint : hints) EXPECT_TRUE(!hint.from && hint.isDrag == (&hint == &hints.front()));

        HeadlessRun run({.assetsFolder = PELLORAN_ASSETS, .level = number});
        EnterLevel(run);
        EXPECT_TRUE(OnScreen::Shows(hints.front().text));
        const Vec2i to = hints.front().to.value();
        run.Press(ScreenPointOf(BoardView::Look().commander));
        run.Drag(ScreenPointOf(to));
        ASSERT_FALSE(LinkManager::Instance()->Link().empty());
        EXPECT_EQ(LinkManager::Instance()->Link().back()->m_Index, to);

        run.Release();
        ASSERT_TRUE(AwaitTurn(run)) << "the second hint comes too late";
        EXPECT_TRUE(run.PlayUntil([&] { return OnScreen::Shows(hints.at(1).text); }, 1));
        EXPECT_THAT(run.Errors(), testing::IsEmpty());
    }
}

}  // namespace
