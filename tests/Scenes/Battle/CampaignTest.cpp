/*
 * Plays the levels of the shipped catalogue through headless runs: one run passes through them in
 * a row, and the tests of tutorials start a fresh run for each level they look at. The level files
 * are read first, in a runtime that ends before a run begins, and serve as the expectation for
 * what the scene shows. Board positions come from BoardView, touches go through the run, and the
 * errors it has gathered are looked at last.
 */
#include "Engine/Render/ModelRenderer.h"
#include "Game/Pelloran/Core/LinkManager.h"
#include "Game/Pelloran/EnemySystem/Enemy_Soldier.h"
#include "Game/Session/VMRProjectDebugger.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Scenes/Battle/BattleLevel.h"
#include "Support/RuntimeTest.h"
#include "playtest/OnScreen.h"
#include "playtest/Play/LevelPlay.h"

namespace {

using State = Velmora::Core::GameManager::GameState;

const std::string c_Folder = "levels/battle/";

std::vector<BattleLevel> ShippedLevels() {
    // Gone when the function returns, so that it does not overlap the run that a test starts next;
    // the levels outlive it as values.
    Runtime runtime({.assetsFolder = PELLORAN_ASSETS});
    std::vector<BattleLevel> levels;
    for (const JsonValue& entry : JsonValue::Load(c_Folder + "catalogue.json")["levels"].Items()) {
        levels.push_back(ReadBattleLevel(JsonValue::Load(c_Folder + entry["file"].AsString())));
    }
    return levels;
}

// The numbers of the levels whose bubble on the map shows a new element, bosses aside.
std::vector<int> LevelsWithANewElement() {
    Runtime runtime({.assetsFolder = PELLORAN_ASSETS});
    const JsonValue catalogue = JsonValue::Load(c_Folder + "catalogue.json");
    std::vector<int> numbers;
    for (int number = 1; const JsonValue& entry : catalogue["levels"].Items()) {
        if (entry.Find("icon") && !entry.Flag("boss")) numbers.push_back(number);
        // Counted for bosses and plain levels too, so that a number is the level's place in the
        // catalogue, from 1.
        ++number;
    }
    // The numbers grow, so the last one is the highest, and if it is within the tutorial levels
    // the others are too.
    EXPECT_GE(catalogue["lastTutorialLevel"].AsInt(), numbers.back());
    return numbers;
}

// The part of the screen that the tip's card takes.
Bounds2 CaptionCard() {
    return TutorialManager::Instance()->m_Text->Object().GetInChildren<Image>()->Rect().ScreenBounds();
}

TEST(CampaignTest, EveryLevelLoadsWithAMoveToMake) {
    const auto levels = ShippedLevels();
    HeadlessRun run({.assetsFolder = PELLORAN_ASSETS});
    for (int number = 1; const BattleLevel& level : levels) {
        SCOPED_TRACE(number++);
        run.Frames(2);
        const BoardView board = BoardView::Look();
        EXPECT_EQ(board.cells.Size(), level.board.Size());
        // A link of the commander alone must have at least one cell to go on to.
        EXPECT_FALSE(board.NextCells({board.commander}).empty());
        // A +n gate can add squads only of the refill's colours.
        for (const SeenCell& cell : board.cells) {
            if (cell.kind == SeenCell::Kind::Squad) EXPECT_THAT(level.refill.colors, testing::Contains(cell.color));
        }

        HeadlessRun::Game().m_VMRProjectDebugger->OnDebugNextLevel.Raise();
        // Waits for the win to give way to the next level, so that the board read at the top of
        // the loop belongs to the next file.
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
        // A hint without a target throws here and fails the test.
        const Vec2i to = hints.front().to.value();
        run.Press(ScreenPointOf(BoardView::Look().commander));
        run.Drag(ScreenPointOf(to));
        // back() of an empty link would be undefined, hence the assertion before the check of
        // where the link ends.
        ASSERT_FALSE(LinkManager::Instance()->Link().empty());
        EXPECT_EQ(LinkManager::Instance()->Link().back()->m_Index, to);

        run.Release();
        ASSERT_TRUE(AwaitTurn(run)) << "the second hint comes too late";
        EXPECT_TRUE(run.PlayUntil([&] { return OnScreen::Shows(hints.at(1).text); }, 1));
        EXPECT_THAT(run.Errors(), testing::IsEmpty());
    }
}

TEST(CampaignTest, ANewElementIsExplainedAtItsFirstLevelByATipThatHidesNoEnemyAndGoesWithTheFirstMove) {
    const auto levels = ShippedLevels();
    for (const int number : LevelsWithANewElement()) {
        SCOPED_TRACE(number);
        const auto& hints = levels[static_cast<size_t>(number - 1)].tutorial;
        ASSERT_FALSE(hints.empty());
        const std::string& tip = hints.front().text;

        HeadlessRun run({.assetsFolder = PELLORAN_ASSETS, .level = number});
        EnterLevel(run);
        ASSERT_TRUE(run.PlayUntil([&] { return OnScreen::Shows(tip); }, 2));
        // Where a foot soldier stands, and the top of his head; and the foot and the peak of a tent of the camp.
        for (const auto& soldier : Scene::FindAll<Enemy_Soldier>()) {
            const Vec3 feet = soldier->Object().Position();
            // The scale serves as the height, as for a model one unit tall: a scale of 1.2 puts
            // the second point 1.2 above the feet.
            for (const Vec3 point : {feet, feet + c_Up * soldier->Object().Scale().y}) {
                EXPECT_FALSE(CaptionCard().Contains(Vec2(Camera::Main()->WorldToScreen(point))));
            }
        }
        for (const auto& model : Scene::FindAll<ModelRenderer>()) {
            if (model->GetModel() != Model::Load("tent")) continue;
            const Vec3 foot = model->Object().Position();
            const float height = model->GetModel()->Bounds().max.y * model->Object().Scale().y;
            for (const Vec3 point : {foot, foot + c_Up * height}) {
                EXPECT_FALSE(CaptionCard().Contains(Vec2(Camera::Main()->WorldToScreen(point)))) << "over a tent";
            }
        }

        const BoardView board = BoardView::Look();
        // The shortest move there is, the commander and one neighbour; at(0) throws if he has
        // none.
        DrawLink(run, {board.commander, board.NextCells({board.commander}).at(0)});
        ASSERT_FALSE(LinkManager::Instance()->Link().empty());
        run.Release();
        // Looked at twice: the tip must go within a second of the release, and must not be back
        // when the turn ends.
        EXPECT_TRUE(run.PlayUntil([&] { return !OnScreen::Shows(tip); }, 1));
        EXPECT_TRUE(AwaitTurn(run));
        EXPECT_FALSE(OnScreen::Shows(tip));
        EXPECT_THAT(run.Errors(), testing::IsEmpty());
    }
}

}  // namespace
