/*
 * Plays whole sessions of the battle, from the first run through wins, losses, revives, skips, the
 * menu and the settings to damaged saves and a full disk. Most tests open a save at a chosen
 * level, act by touches, and compare the screen, the game's state, the save file and the journal.
 * Many also raise an interface event right after a double tap, to show that a repeated request is
 * served once. A pause lies between an outcome and its panel, and several tests act inside it on
 * purpose.
 */
#include <climits>
#include <fstream>
#include <map>
#include <regex>

#include "Engine/Storage/BackupWriter.h"
#include "Game/Core/AudioManager.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/Session/VMRProjectDebugger.h"
#include "Game/UI/Loading/LoadingScene.h"
#include "Game/UI/Panels/LevelPanel.h"
#include "Kits/Kits.h"
#include "Kits/Local/LocalAdMediation.h"
#include "Scenes/GameScene.h"
#include "SessionFixture.h"
#include "Support/FaultyDisk.h"
#include "Support/SoundLog.h"

using OnScreen::FindButton;
using OnScreen::Shows;
using OnScreen::Texts;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

// Longer than any pause of the session.
constexpr double c_Settle = 5;

// What only a mode may call.
struct ModeCalls : Velmora::Core::GameManager {
    using GameManager::AddCoin;
    using GameManager::LevelFail;
    using GameManager::LevelWin;
    using GameManager::RemoveCoin;
};

class SessionTest : public SessionFixture {
protected:
    // No time is played in between beyond the taps, so whatever state the game has afterwards was
    // given back by the closing of the window.
    void OpenAndCloseSettings() {
        TapButton("SettingsButton");
        TapButton("SettingsCloseButton");
    }
};

TEST_F(SessionTest, AFirstRunIsWonPaidAndGoesOnToTheNextLevel) {
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 1", "300", c_FirstHint}));
    EXPECT_EQ(Saved().softCurrency, 300);

    Win();
    EXPECT_FALSE(TakesTouches());
    WaitForText("Victory!");
    // Level and coins are in the file as soon as the panel shows, before the player taps anything.
    EXPECT_EQ(Saved().level, Second);
    EXPECT_EQ(Saved().softCurrency, 300 + c_Reward);
    EXPECT_THAT(Saved().version, testing::StartsWith("v1."));

    // A second tap that counted would load another level and make a third LevelStart.
    DoubleTap("NextButton");
    Play(c_Settle);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "325"}));
    EXPECT_FALSE(Shows("Victory!") || Shows(c_FirstHint));
    EXPECT_EQ(CountReports("LevelStart"), 2);

    // Without a save of its own this run reads the file of the last one.
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "325"}));
}

TEST_F(SessionTest, ARetryStartsTheLevelAfreshAndCountsOnce) {
    Open({{.level = Second}});
    // The reference becomes empty when its level is destroyed, which shows that the retry built a
    // new one.
    const auto lost = LiveLevel();
    Lose();
    WaitForText("Level Failed");
    DoubleTap("RetryButton");
    // The third request for the same restart; the attempt number must still be 1.
    Interface().OnRestart.Raise();
    Play(1);

    EXPECT_FALSE(lost || Shows("Level Failed"));
    EXPECT_EQ(Saved().attemptNumber, 1);
    Win();
    WaitForText("Victory!");
    EXPECT_EQ(Saved().attemptNumber, 0);
}

TEST_F(SessionTest, AReviveForCoinsIsChargedOnceAndPlaysOn) {
    // 450 coins would pay for two revives at 200, so a double charge would show as 50 instead of
    // 250.
    Open({{.level = Second, .softCurrency = 450}});
    const auto level = LiveLevel();
    Lose();
    DoubleTap("ReviveButton");
    Interface().OnRevive.Raise(200, ReviveType::Currency);
    Play(2);

    EXPECT_EQ(Saved().softCurrency, 250);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "250", "5"}));
    // The same level object is still alive: a revive goes on with the board and does not load it
    // again.
    EXPECT_TRUE(level);
    Win();
}

TEST_F(SessionTest, AReviveForAnAdNeedsTheWholeAd) {
    // One coin short of the price, so the button for coins does nothing and only the ad is left.
    Open({{.level = Second, .softCurrency = 199}});
    Lose();
    TapButton("ReviveButton");
    TapButton("ReviveAdButton");
    // Closed before its end, the ad earns nothing and the panel stays open for another try.
    TapButton("CloseAd");
    Play(c_Settle);
    EXPECT_TRUE(Shows("Level Failed"));

    TapButton("ReviveAdButton");
    WaitFor(State::Started);
    EXPECT_EQ(Saved().softCurrency, 199);
    EXPECT_EQ(Interface().GetHealth(), 5);
}

TEST_F(SessionTest, AnAdThatNeverComesDoesNotLockTheFailPanel) {
    Open({{.level = Second, .softCurrency = 0}});
    // The ad neither ends nor fails, so no report will ever free the panel; the retry has to work
    // without one.
    dynamic_cast<LocalAdMediation&>(Kits::Get<AdMediation>()).m_Showing = Answer::Never;
    Lose();
    TapButton("ReviveAdButton");
    TapButton("RetryButton");
    WaitFor(State::Started);
}

TEST_F(SessionTest, SettingsPauseThePlayAndLastToTheNextRun) {
    Open();
    TapButton("SettingsButton");
    EXPECT_EQ(Game().GetGameState(), State::Paused);
    EXPECT_FALSE(TakesTouches());
    TapButton("MusicLever");
    // The lever is saved when it is moved, while the window is still open. All other settings must
    // keep their defaults.
    EXPECT_EQ(Saved().settings, (Velmora::Core::SettingsData{.musicEnabled = false}));
    TapButton("SettingsCloseButton");
    EXPECT_TRUE(Game().CanMove() && TakesTouches());

    Open();
    EXPECT_FALSE(Velmora::Core::AudioManager::MusicOn());
    EXPECT_TRUE(Velmora::Core::AudioManager::SoundOn());
}

TEST_F(SessionTest, HomeLeavesTheLevelAndPlayStartsItAgainOnce) {
    Open({{.level = Second}});
    DoubleTap("HomeButton");
    Play(2);
    EXPECT_FALSE(LiveLevel() || FindButton("RestartButton") || TakesTouches());
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "2", "3"})) << "the play button and the map";
    // Leaving for the menu counts as an attempt, just as a restart does.
    EXPECT_EQ(Saved().attemptNumber, 1);

    DoubleTap("PlayButton");
    Interface().OnLevelStartFromMainMenu.Raise();
    Play(2);
    EXPECT_FALSE(FindButton("PlayButton") || Shows("Leaderboard"));
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "300"}));
    // One start when the save was opened and one from the menu, although the menu was asked three
    // times.
    EXPECT_EQ(CountReports("LevelStart"), 2);
    Win();
}

// On the way from the menu to a level, every frame shows the map or the level, and a boss's question only over it.
TEST_F(SessionTest, TheMapStaysUntilTheLevelIsShownAndABossAsksOverItsLevel) {
    for (const Level level : {Second, Boss}) {
        SCOPED_TRACE(level);
        Open({{.level = level}});
        Interface().OnOpenMainMenu.Raise(false);
        Play(2);
        // The map shows a stored level plus one: Second is 1 and has the node 2, Boss is 2 and has
        // the node 3.
        const std::string node = std::to_string(level + 1);
        ASSERT_TRUE(Shows(node));

        TapButton("PlayButton");
        // Steps one frame at a time until the menu is gone, so that a single empty frame is
        // noticed. The limit of 60 keeps a menu that never closes from hanging the test.
        for (int frame = 0; Interface().m_MainMenuCanvas->IsActive(); ++frame) {
            SCOPED_TRACE(frame);
            ASSERT_LT(frame, 60);
            EXPECT_TRUE(Shows(node)) << "the map";
            EXPECT_FALSE(Shows("Boss Level"));
            Frames(1);
        }
        EXPECT_TRUE(LiveLevel());
        EXPECT_EQ(Shows("Boss Level"), level == Boss);
    }
}

TEST_F(SessionTest, EachOutcomeIsHeardWhenItsPauseIsOver) {
    Open({{.level = Second}});
    SoundLog sounds;
    const auto heardWithin = [&](double seconds) {
        Play(seconds);
        return sounds.TakeNames();
    };
    // The pointer is to GameManager's own member, which ModeCalls only makes reachable, so it can
    // be called on the game. Calling the outcome directly also starts the pause at a known moment.
    std::invoke(&ModeCalls::LevelFail, Game());
    EXPECT_THAT(heardWithin(2.9), testing::IsEmpty());
    // The pause ends between 2.9 and 3.1 s. Taking the names empties the log, so each check hears
    // only what is new.
    EXPECT_THAT(heardWithin(0.2), ElementsAre("Fail"));

    TapButton("ReviveButton");
    std::invoke(&ModeCalls::LevelWin, Game());
    EXPECT_THAT(heardWithin(2.9), testing::IsEmpty());
    EXPECT_THAT(heardWithin(0.2), ElementsAre("Win"));
    TapButton("NextButton");
    EXPECT_THAT(heardWithin(0.5), ElementsAre("Sell"));
}

TEST_F(SessionTest, NothingUndoesAWin) {
    Open({{.level = Second}});
    Win();
    // The win is still in its pause here, and none of these three buttons may replace it by
    // another state.
    OpenAndCloseSettings();
    TapButton("RestartButton");
    TapButton("HomeButton");
    EXPECT_EQ(Game().GetGameState(), State::Win);
    EXPECT_FALSE(TakesTouches());

    TapButton("NextButton");
    // The next level has already been asked for, so neither the menu nor a restart may take its
    // place.
    Interface().OnOpenMainMenu.Raise(false);
    Interface().OnDirectRestart.Raise();
    WaitForText("Boss Level");
    EXPECT_EQ(Saved().level, Boss);
    EXPECT_EQ(Saved().attemptNumber, 0);
    EXPECT_EQ(Saved().softCurrency, 300 + c_Reward);
}

TEST_F(SessionTest, ALateWinCancelsTheFailAndPaysOnce) {
    Open({{.level = Second}});
    Lose();
    Play(1);
    // The win arrives during the pause of the fail. The fail and the second win after it must
    // change nothing: two payments would leave 350 coins instead of 325.
    for (const auto outcome : {&ModeCalls::LevelWin, &ModeCalls::LevelFail, &ModeCalls::LevelWin}) {
        std::invoke(outcome, Game());
    }
    EXPECT_FALSE(PlayUntil([] { return Shows("Level Failed"); }, c_Settle));
    EXPECT_TRUE(Shows("Victory!"));
    EXPECT_EQ(Saved().softCurrency, 300 + c_Reward);
}

TEST_F(SessionTest, TheWinPanelsWayOutClearsTheFieldInPlaceOfTheNextLevel) {
    Open({{.level = AfterBoss}});
    Win();
    WaitForText("Victory!");
    // The way to the menu comes first, so the request for the next level that follows must not
    // load one.
    Interface().OnOpenMainMenuRewarded.Raise({100, 0});
    Interface().OnNextLevel.Raise();
    Play(c_Settle);
    EXPECT_FALSE(LiveLevel() || Shows("Victory!"));

    TapButton("HomeButton");
    TapButton("PlayButton");
    Play(2);
    // The stored level went from 3 to 4, which shows as 5. The purse has the 300 and the 25 of the
    // win, without the 100 that the event carried.
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 5", "325"}));
}

TEST_F(SessionTest, SettingsDoNotUndoALoss) {
    Open({{.level = Second}});
    Lose();
    // Closing the window must give back the state that it interrupted, which is Fail and not
    // Started.
    OpenAndCloseSettings();
    EXPECT_EQ(Game().GetGameState(), State::Fail);
    EXPECT_FALSE(TakesTouches());

    // The fail panel takes an open window away, so a revive must not come back paused.
    TapButton("SettingsButton");
    TapButton("ReviveButton");
    EXPECT_EQ(Game().GetGameState(), State::Started);
}

// Both buttons are pressed within the pause of the fail, before its panel. Playing on for longer
// than that pause shows that the panel was cancelled and not just late.
TEST_F(SessionTest, RestartAndHomeCancelAPendingFail) {
    for (const std::string button : {"RestartButton", "HomeButton"}) {
        Open({{.level = Second}});
        const auto lost = LiveLevel();
        Lose();
        TapButton(button);
        Play(c_Settle);
        EXPECT_FALSE(lost || Shows("Level Failed")) << button;
        EXPECT_EQ(Saved().attemptNumber, 1);
        // After a restart there is a level to play, and after going home there is none.
        EXPECT_EQ(Game().CanMove(), button == "RestartButton");
    }
}

TEST_F(SessionTest, SettingsInTheMiddleOfAMoveNeitherGiveInputBackNorDropTheLoss) {
    Open({{.level = Second}});
    Move(1);
    // The move is still being played out, so the state goes back to Started but touches stay off
    // until it is over.
    OpenAndCloseSettings();
    EXPECT_EQ(Game().GetGameState(), State::Started);
    EXPECT_FALSE(TakesTouches());

    TapButton("SettingsButton");
    // Long enough for the move and its loss to end, but the open window holds them back. The fail
    // then takes effect as soon as the window closes.
    Play(2 * c_Settle);
    EXPECT_EQ(Game().GetGameState(), State::Paused);
    TapButton("SettingsCloseButton");
    EXPECT_EQ(Game().GetGameState(), State::Fail);
    WaitForText("Level Failed");
}

TEST_F(SessionTest, AHintThatIsStillWaitingEndsWithItsLevel) {
    // The second hint is due 2 s after the first move, so 5 s are enough to see it or to be sure
    // that it won't come.
    const auto appears = [this] { return PlayUntil([] { return Shows(c_SecondHint); }, c_Settle); };
    Open();
    Move(1);
    EXPECT_FALSE(Shows(c_FirstHint));
    EXPECT_TRUE(appears());

    Open();
    Move(1);
    TapButton("RestartButton");
    EXPECT_FALSE(appears());
    // The restarted level begins its tutorial again, so the first hint is back and only the old
    // level's second one is gone.
    EXPECT_TRUE(Shows(c_FirstHint));

    Win();
    EXPECT_FALSE(appears());
}

TEST_F(SessionTest, ABossLevelWaitsBehindItsQuestionAndStartsOnce) {
    Open({{.level = Boss}});
    const size_t cells = Scene::FindAll<GridCell>().size();
    // Two rows of six: the board is already built while the question is open.
    EXPECT_EQ(cells, 12u);
    EXPECT_TRUE(Shows("Boss Level"));
    // The settings window normally gives touches back when it closes, but not while the question
    // is unanswered.
    Interface().OnSettingsActive.Raise(true);
    Interface().OnSettingsActive.Raise(false);
    EXPECT_FALSE(TakesTouches());
    EXPECT_EQ(CountReports("LevelStart"), 0);

    DoubleTap("BossQuestionOkButton");
    Interface().OnStartBossLevel.Raise(false);
    Play(1);
    // A second start would show as more cells or as a second LevelStart.
    EXPECT_EQ(Scene::FindAll<GridCell>().size(), cells);
    EXPECT_EQ(CountReports("LevelStart"), 1);
    EXPECT_TRUE(FindButton("SkipButton"));

    Win();
    // The win has already moved the level on. A skip that still counted would lead to Level 5
    // instead of Level 4.
    Interface().OnSkip.Raise();
    TapButton("NextButton");
    Play(c_Settle);
    EXPECT_TRUE(Shows("Level 4"));
    EXPECT_FALSE(FindButton("SkipButton"));
}

TEST_F(SessionTest, DecliningABossSkipsOneLevelSilently) {
    Open({{.level = Boss}});
    // The boss is level 3, so two answers that both counted would lead past Level 4.
    DoubleTap("BossQuestionCancelButton");
    Interface().OnStartBossLevel.Raise(false);
    Play(c_Settle);
    EXPECT_TRUE(Shows("Level 4"));
    EXPECT_TRUE(Game().CanMove());
    // A boss that was declined was never played, so unlike the skip button this leaves no report.
    EXPECT_EQ(CountReports("LevelSkipped"), 0);
}

TEST_F(SessionTest, TheSkipButtonSkipsOneLevelAndItsMessageDoesNotReloadTheNext) {
    Open({{.level = Boss}});
    TapButton("BossQuestionOkButton");
    DoubleTap("SkipButton");
    Interface().OnSkip.Raise();
    Play(2);
    // Taken before the message is closed: if its button loaded the level again, this reference
    // would be empty below.
    const auto next = LiveLevel();
    TapButton("BossSkippedOkButton");
    Play(c_Settle);

    EXPECT_TRUE(next);
    EXPECT_TRUE(Shows("Level 4"));
    EXPECT_FALSE(FindButton("SkipButton"));
    EXPECT_EQ(CountReports("LevelSkipped"), 1);
}

TEST_F(SessionTest, ALevelThatArrivesUnderTheSettingsWindowWaitsForIt) {
    Open({{.level = Boss}});
    TapButton("BossQuestionOkButton");
    TapButton("SkipButton");
    TapButton("BossSkippedOkButton");
    Interface().OnOpenMainMenu.Raise(false);
    TapButton("SettingsButton");
    // Makes sure that the window opened before the level arrived. Otherwise the test would only
    // repeat an ordinary pause.
    ASSERT_EQ(Game().GetGameState(), State::PreStart);
    Play(2);
    EXPECT_EQ(Game().GetGameState(), State::Paused);
    TapButton("SettingsCloseButton");
    WaitForText("Level 4");
    EXPECT_TRUE(TakesTouches());
}

TEST_F(SessionTest, TheHardBadgeShowsOnlyOnAHardLevel) {
    // The save shows as Level 5, the next is the hard Level 6, and the one after it must have lost
    // the badge.
    Open({{.level = BeforeHard}});
    Win();
    TapButton("NextButton");
    WaitForText("Hard Level");
    Play(c_Settle);
    EXPECT_TRUE(Shows("Hard"));
    Win();
    TapButton("NextButton");
    Play(c_Settle);
    EXPECT_TRUE(Shows("Level 7"));
    EXPECT_FALSE(Shows("Hard"));
}

TEST_F(SessionTest, EverySecondInFocusCountsOnce) {
    Open({{.playTime = 100, .level = Second}});
    m_Runtime->SetFocus(false);
    // Losing the focus saves. The 5 s of loading were in focus, so 100 becomes 105.
    EXPECT_NEAR(Saved().playTime, 105, 0.1);
    Play(7);
    TapButton("RestartButton");
    // The 7 s without focus are not in the report. Whole seconds are printed, so the time may read
    // 104 or 105.
    EXPECT_THAT(Reports("secondary").back().dump(), testing::ContainsRegex("TimeInApp=10[45];"));

    m_Runtime->SetFocus(true);
    Play(2);
    // Ending the run saves once more, now with the 2 s after the focus came back.
    m_Runtime.reset();
    EXPECT_NEAR(Saved().playTime, 107, 0.1);
}

TEST_F(SessionTest, CountsStopAtTheLargestInt) {
    // Each count starts at the limit or just below it, where one more step would overflow an int.
    Open({{.playTime = 1e30f, .level = INT_MAX, .attemptNumber = INT_MAX, .softCurrency = INT_MAX - 1}});
    TapButton("HomeButton");
    EXPECT_EQ(Saved().attemptNumber, INT_MAX);
    TapButton("PlayButton");
    Play(1);
    // Which battle such a high level repeats is left to the catalogue, so a boss's question is
    // answered only if there is one.
    if (FindButton("BossQuestionOkButton")) TapButton("BossQuestionOkButton");
    Play(c_Settle);
    Win();
    WaitForText("Victory!");
    EXPECT_EQ(Saved().level, INT_MAX);
    EXPECT_EQ(Interface().m_LevelPanel->m_LevelText->GetText(), "Level 2147483647");
    EXPECT_EQ(Saved().softCurrency, INT_MAX);

    // Three coins below the limit, adding ten must stop at the limit and not wrap round.
    std::invoke(&ModeCalls::RemoveCoin, Game(), 3);
    std::invoke(&ModeCalls::AddCoin, Game(), 10);
    EXPECT_EQ(Saved().softCurrency, INT_MAX);
    std::invoke(&ModeCalls::RemoveCoin, Game(), 3);
    // After the 3 coins are taken this asks for 3 more than are left, and the purse stops at 0.
    std::invoke(&ModeCalls::RemoveCoin, Game(), INT_MAX);
    EXPECT_EQ(Saved().softCurrency, 0);
}

TEST_F(SessionTest, ASaveAtLevelTwoBillionStartsAndGoesHome) {
    Open({{.level = 1'999'999'999}});
    if (FindButton("BossQuestionOkButton")) TapButton("BossQuestionOkButton");
    WaitForText("Level 2000000000");
    TapButton("HomeButton");
    // The node on the map has the bare number. A map that made a node for every level before it
    // would not get here.
    WaitForText("2000000000");
    EXPECT_TRUE(PlayUntil([] { return FindButton("PlayButton").has_value(); }));
}

TEST_F(SessionTest, AFailedSaveDoesNotStrandTheWinner) {
    Open({{.level = AfterBoss}});
    // Held in an optional so that the fault can end in the middle of the test.
    std::optional<FaultyDisk> fullDisk(std::in_place, FaultyDisk::Fault::Full);
    Win();
    TapButton("NextButton");
    const std::string told = "Progress can't be saved: the disk is full";
    WaitForText(told);
    WaitForText("Level 5");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    // The player is on Level 5 in memory, while the file still has the last save that succeeded.
    EXPECT_EQ(Saved().level, AfterBoss);

    // Each failure is logged, and the player is told once.
    Play(6);
    TapButton("RestartButton");
    EXPECT_FALSE(PlayUntil([&] { return OnScreen::Shows(told); }, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

    // The next save that succeeds brings the file up to date, so the progress made meanwhile is
    // not lost.
    fullDisk.reset();
    TapButton("RestartButton");
    EXPECT_EQ(Saved().level, BeforeHard);
}

TEST_F(SessionTest, AGameThatCannotSaveFromTheStartSaysSoOnceTheLoadingIsOver) {
    const FaultyDisk fullDisk(FaultyDisk::Fault::Full);
    const Referable listener;
    // Starts as true, so the check below also fails if the loading never reports its end.
    bool isLoading = true;
    LoadingScene::OnSceneLoadStatusChange.Subscribe(&listener, [&](bool isShowing) { isLoading = isShowing; });
    OpenScene(SceneKind::Battle);
    ASSERT_TRUE(PlayUntil([] { return OnScreen::Shows("Progress can't be saved: the disk is full"); }));
    EXPECT_FALSE(isLoading);
    // Long enough to be read, where a word is a glance.
    Play(3);
    EXPECT_TRUE(OnScreen::Shows("Progress can't be saved: the disk is full"));
    // However many saves failed by now, no other error may be among them.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("could not be saved")));
}

// What becomes of the file is the storage's own; the player is told why nothing is saved.
TEST_F(SessionTest, ASaveThatCannotBeReadIsToldToThePlayer) {
    Open({{.level = AfterBoss}});
    // Ending a run writes the save, so this has to happen before the fault is in place. Only the
    // new run meets it.
    m_Runtime.reset();
    const FaultyDisk noAccess(FaultyDisk::Fault::Unopenable, EACCES, "GameData.es3");
    Restart();
    OpenScene(SceneKind::Battle);
    WaitForText("Progress can't be saved: its file can't be read");
}

TEST_F(SessionTest, ADamagedSaveThatNoBackupRestoresIsToldOnce) {
    m_Runtime.reset();
    // NaN is not valid JSON, so the file can't be parsed. It is replaced while no run is open that
    // could write over it.
    ReplaceFile(m_DataFolder.Path() / "GameData.es3", R"({"level": {"type": "int", "value": NaN}})");
    const std::string told = "Saved progress was damaged and couldn't be restored";
    Restart();
    OpenScene(SceneKind::Battle);
    WaitForText(told);
    Restart();
    OpenScene(SceneKind::Battle);
    // The first start has dealt with the damage, so the second has nothing to tell.
    EXPECT_FALSE(PlayUntil([&] { return OnScreen::Shows(told); }, 2 * c_Settle));
}

TEST_F(SessionTest, ALevelThatCannotBeLoadedIsLoggedAndLeadsToTheMenu) {
    Open({{.level = AfterHard}});
    Win();
    TapButton("NextButton");
    TapButton("PlayButton");
    WaitForText("Level 8 can't be opened: its file is damaged");
    Play(2);
    const auto refusal = HasSubstr("broken.json: board");
    // One refusal from the next button, which ends in the menu, and one from the play button
    // there.
    EXPECT_THAT(TakeErrors(), ElementsAre(refusal, refusal));
    EXPECT_TRUE(FindButton("PlayButton"));
    EXPECT_FALSE(LiveLevel());
}

TEST_F(SessionTest, ARefillOfLivesIsChargedAndSaved) {
    Open({{.level = Second, .softCurrency = 5000, .freeLivesLeft = 1}});
    Velmora::UI::LivesManager& lives = *Interface().m_LivesManager;
    // The free refill comes first and uses up the only one, so the second round has to pay with
    // coins.
    for (const char* offer : {"RefillFreeButton", "RefillButton"}) {
        lives.ConsumeLife();
        TapButton("LivesCounter");
        TapButton(offer);
        Play(1);
        EXPECT_TRUE(lives.HasMaxLives()) << offer;
        EXPECT_EQ(FreeRefillsLeft(), 0);
        // The window may still be open after a refill and would cover the counter that the next
        // round taps.
        if (FindButton("LivesCloseButton")) TapButton("LivesCloseButton");
    }
    EXPECT_LT(Saved().softCurrency, 5000);
    // Read from disk by a new run, so the used refill must have been saved and not just counted in
    // memory.
    Open();
    EXPECT_EQ(FreeRefillsLeft(), 0);
}

// A kill between two writes would keep one file as it was before the refill and the other as the refill left it.
TEST_F(SessionTest, AFreeRefillIsNeverKeptWithoutItsLifeNorItsLifeWithoutIt) {
    namespace fs = std::filesystem;
    using Files = std::map<std::string, std::string>;
    const auto read = [this] {
        // Waits for the backup writer, so that no write of its own is under way while the files
        // are read, or later replaced.
        BackupWriter::Current().Finish();
        Files files;
        for (const char* name : {"GameData.es3", "Preferences.json"}) {
            std::ifstream file(m_DataFolder.Path() / name, std::ios::binary);
            files[name].assign(std::istreambuf_iterator<char>(file), {});
        }
        return files;
    };
    for (const char* keptFromBefore : {"GameData.es3", "Preferences.json"}) {
        Restart();
        // The second round must not start with the lives that the first one left.
        for (const char* name : {"Preferences.json", "Preferences.json.backup"})
            fs::remove(m_DataFolder.Path() / name);
        Open({{.level = Second, .freeLivesLeft = 1}});
        Interface().m_LivesManager->ConsumeLife();
        const Files before = read();
        TapButton("LivesCounter");
        TapButton("RefillFreeButton");
        Play(1);
        Files onDisk = read();
        // Puts one file back as it was before the refill and leaves the other as it is, once for
        // each file.
        onDisk[keptFromBefore] = before.at(keptFromBefore);

        // The old run ends before the files are written, or its own last save could replace them.
        Restart();
        for (const auto& [name, content] : onDisk) {
            // Without the backups the new run has only the mixed pair to go by.
            fs::remove(m_DataFolder.Path() / (name + ".backup"));
            std::ofstream(m_DataFolder.Path() / name, std::ios::binary) << content;
        }
        Open();
        const auto livesAndRefills = std::pair(Interface().m_LivesManager->Lives(), FreeRefillsLeft());
        // Four lives and one refill mean that nothing happened, five and none that all of it did.
        // Five lives and one refill would be a gift, and four and none a loss.
        EXPECT_THAT(livesAndRefills, testing::AnyOf(std::pair(4, 1), std::pair(5, 0))) << keptFromBefore;
    }
}

TEST_F(SessionTest, TheDebugPanelJumpsBetweenLevelsWithoutPaying) {
    using Velmora::Core::VMRProjectDebugger;
    Open();
    VMRProjectDebugger& panel = *Game().m_VMRProjectDebugger;
    panel.m_DebuggerStatus = VMRProjectDebugger::DebuggerStatus::auto_;
    panel.Initialize();
    EXPECT_FALSE(FindButton("DebugNextButton"));
    panel.m_DebuggerStatus = VMRProjectDebugger::DebuggerStatus::enabled;
    // The status is applied by Initialize, so a change of it needs another call.
    panel.Initialize();

    // There is no level before the first, so this stays on Level 1. The win that follows then
    // leads to Level 2.
    TapButton("DebugPreviousButton");
    Win();
    // Pressed in the pause of the win, so the jump takes its place: one level further, and still
    // 300 coins.
    TapButton("DebugNextButton");
    Play(c_Settle);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "300"}));
    TapButton("DebugPreviousButton");
    WaitForText("Level 1");
    EXPECT_EQ(Saved().level, First);
}

TEST_F(SessionTest, ReportsFollowStartFailReviveRetryAndWin) {
    Open({{.level = Second}});
    Lose();
    TapButton("ReviveButton");
    // The revive gave back more than one health, so it is brought down to 1 for a single move to
    // lose again. The limit of 10 ends the loop if the blows have no effect.
    for (int blow = 0; blow < 10 && Interface().GetHealth() > 1; ++blow) Interface().LooseHealth();
    ASSERT_EQ(Interface().GetHealth(), 1);
    Play(1);
    Lose();
    TapButton("RetryButton");
    Play(1);
    Win();
    WaitForText("Victory!");

    std::vector<std::string> secondary;
    for (const Json& report : Reports("secondary")) {
        const auto line = fmt::format("{} {}", report.value("event", ""), report.value("parameters", ""));
        // The times differ from run to run, so each is replaced by a fixed letter before the
        // comparison.
        if (line.starts_with("Level"))
            secondary.push_back(std::regex_replace(line, std::regex("App=[0-9]+"), "App=t"));
    }
    // The first loss leaves no LevelFail because it was revived; only the loss that ended in a
    // retry is reported. The revive cost 200 of the 300 coins, so the next start has 100.
    EXPECT_THAT(secondary, ElementsAre("LevelStart LevelNum=2;Currency=300;TimeInApp=t;",
                                       "LevelReviveUsed LevelNum=2;AttemptNumber=1;ReviveType=extra_slots;",
                                       "LevelRevive LevelNum=2;TimeInApp=t;", "LevelFail LevelNum=2;TimeInApp=t;",
                                       "LevelStart LevelNum=2;Currency=100;TimeInApp=t;",
                                       "LevelComplete LevelNum=2;Currency=100;TimeInApp=t;"));

    std::vector<std::string> missions;
    for (const Json& report : Reports("publisher")) {
        const std::string event = report.value("event", "");
        if (event.starts_with("mission"))
            missions.push_back(fmt::format("{} {}", event, report.value("attempt", -1)));
    }
    // The revive is reported as a step. The failure already has the attempt number 1, the same as
    // the retry that follows it. A missing attempt would show as -1.
    EXPECT_THAT(missions, ElementsAre("mission_started 0", "mission_step 0", "mission_failed 1",
                                      "mission_started 1", "mission_completed 1"));
}

}  // namespace
