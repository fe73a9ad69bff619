/*
 * Plays the shooting range and the battle in turn on one save, to show that each mode advances its
 * own level and attempts while both pay into the same purse. The range is opened without writing a
 * save, so it goes on from the file that the run before it left. Expectations read that file, and
 * the level texts show the stored index plus one.
 */
#include "Game/ShooterGame/ShooterGameManager.h"
#include "Scenes/GameScene.h"
#include "SessionFixture.h"

namespace {

// The range's second level, which has no tutorial to hold a shot back.
constexpr int c_RangePyramid = 1;
constexpr int c_CoinsPerTarget = 10;

// The battles are the fixture's, and the range's levels the game's own.
class ModeLevelsTest : public SessionFixture {
protected:
    void OpenRange() {
        Restart();
        OpenScene(SceneKind::Shooter);
        Play(5);
    }

    static ShooterGameManager& Range() { return *Ref<ShooterGameManager>(Scene::Find<ShooterGameManager>()); }

    // The newest target first, until none is left.
    void WinRange() {
        // The limit of 40 shots ends the loop when a target can't be hit, and the assertion below
        // then reports it.
        for (int shots = 0; shots < 40 && !Range().Targets().empty(); ++shots) {
            Tap(Vec2(Camera::Main()->WorldToScreen(Range().Targets().back()->Position())));
            Play(0.4);
        }
        ASSERT_TRUE(Range().Targets().empty());
    }
};

TEST_F(ModeLevelsTest, AWinInOneModeLeavesTheOtherModesLevelAndBothFillOnePurse) {
    Open({{.level = AfterBoss, .softCurrency = 0, .shooterLevel = c_RangePyramid}});

    OpenRange();
    EXPECT_TRUE(OnScreen::Shows("Level 2"));
    TapButton("RestartButton");
    Play(1);
    EXPECT_EQ(Saved().shooterAttemptNumber, 1);
    EXPECT_EQ(Saved().attemptNumber, 0);
    // Counted before the shooting, which empties the list.
    const int targets = static_cast<int>(Range().Targets().size());
    WinRange();
    ASSERT_TRUE(PlayUntil([this] { return Saved().shooterLevel == c_RangePyramid + 1; }));
    const SaveData afterRange = Saved();
    EXPECT_EQ(afterRange.level, AfterBoss);
    EXPECT_EQ(afterRange.shooterAttemptNumber, 0);
    const int rangeCoins = afterRange.softCurrency;
    // More than the targets alone would pay, so the win must add something of its own.
    EXPECT_GT(rangeCoins, targets * c_CoinsPerTarget);

    Open();
    EXPECT_TRUE(OnScreen::Shows("Level 4"));
    Win();
    ASSERT_TRUE(PlayUntil([this] { return Saved().level == BeforeHard; }));
    const SaveData afterBattle = Saved();
    EXPECT_EQ(afterBattle.shooterLevel, c_RangePyramid + 1);
    // The battle adds its 25 coins to what the range paid, and neither replaces the other's.
    EXPECT_EQ(afterBattle.softCurrency, rangeCoins + c_Reward);

    OpenRange();
    EXPECT_TRUE(OnScreen::Shows("Level 3"));
}

}  // namespace
