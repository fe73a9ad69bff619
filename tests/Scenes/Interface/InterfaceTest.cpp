/*
 * Builds the whole interface with no game attached, taps its buttons by name and checks what it
 * shows and which events it raises. Open subscribes to the manager's events and turns them into
 * short texts in m_Events, which TakeEvents hands over and empties, so an expectation covers what
 * was raised since the last take. The tests also call the manager as a game would, to open panels
 * and menus. Panels and buttons move over several frames, so Settle usually stands between a
 * change and the next tap or check.
 */
#include <climits>

#include "Engine/Scene/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/AudioManager.h"
#include "Game/Core/Data/Editable/GameData.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/Progression/LivesSystem/StoredLives.h"
#include "Game/UI/Panels/SettingsPanel.h"
#include "Game/UI/Panels/SoftCurrencyPanel.h"
#include "Kits/AdMediation.h"
#include "Kits/HapticsKit.h"
#include "Kits/Kits.h"
#include "Scenes/Interface/Interface.h"
#include "Scenes/Interface/Theme.h"
#include "Support/FakeAdsLayer.h"
#include "Support/RuntimeTest.h"

namespace {

using namespace Velmora::Core;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The screens without a game behind them: what they raise is only noted.
class InterfaceTest : public RuntimeTest {
protected:
    InterfaceTest() { Open(); }

    // Apart from the constructor, a test calls this again after Restart, to build the interface
    // from preferences it has stored itself.
    void Open() {
        m_Ads = Kits::HandIn<FakeAdsLayer>();
        Make<AudioManager>();
        Scene::Build([this] { m_Ui = BuildInterface().manager; });
        m_Ui->SetSettingsData({});
        m_Ui->Initialize(false, Data::Editable::GameData({}));
        m_Ui->InitializeHealthBarPanel(10);
        Settle();

        // The subscriptions come after the interface has settled, so anything raised while it was
        // set up is not in m_Events.
        Note(m_Ui->OnDirectRestart, "restart");
        Note(m_Ui->OnRestart, "retry");
        Note(m_Ui->OnSkip, "skip");
        Note(m_Ui->OnNextLevel, "next");
        Note(m_Ui->OnLevelStartFromMainMenu, "play");
        // A format with braces also records the argument: a bool of true gives "settings true".
        // Formats without braces drop whatever the event carries.
        Note(m_Ui->OnSettingsActive, "settings {}");
        Note(m_Ui->OnStartBossLevel, "boss {}");
        Note(m_Ui->OnOpenMainMenu, "menu {}");
        // Written out because the second argument picks the wording: a cost of 0 with
        // ReviveType::RV gives "revive 0 by ad", and a cost of 200 paid in coins gives "revive
        // 200".
        m_Ui->OnRevive.Subscribe(m_Ui.Get(), [this](int cost, ReviveType type) {
            m_Events.push_back(fmt::format("revive {}{}", cost, type == ReviveType::RV ? " by ad" : ""));
        });
        m_Ui->OnOpenMainMenuRewarded.Subscribe(m_Ui.Get(), [this](std::pair<int, int> rewards) {
            m_Events.push_back(fmt::format("rewards {} {}", rewards.first, rewards.second));
        });
    }

    template <class... Args>
    void Note(Event<Args...>& event, std::string format) {
        // The format is copied into the handler, which outlives this call. As it is not a
        // compile-time constant, fmt takes it only through fmt::runtime.
        event.Subscribe(m_Ui.Get(), [this, format](Args... args) {
            m_Events.push_back(fmt::format(fmt::runtime(format), args...));
        });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }
    // Forty steps of 0.05 make two seconds, which the tests take as enough for any panel or button
    // to finish moving.
    void Settle() { Frames(40, 0.05); }

    // Inactive objects are found too, so tests can ask whether a hidden button is active. The
    // first match wins, and a name that nothing bears throws, so a renamed object fails the test
    // with a clear message.
    static SceneObject& Named(std::string_view name) {
        for (SceneObject* object : Scene::Current().Objects()) {
            if (object->Name() == name) return *object;
        }
        throw std::invalid_argument(fmt::format("Nothing is named {}", name));
    }

    // In quick succession, each where its button is then.
    void TapOn(std::initializer_list<std::string_view> names) {
        for (const auto name : names) Tap(Named(name).Position());
    }

    // Tests read a missing text as a hidden one, so this relies on FindAll passing over texts that
    // are not active.
    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const auto& text : Scene::FindAll<Text>()) texts.push_back(text->GetText());
        return texts;
    }

    void OpenPrivacy() {
        TapOn({"SettingsButton"});
        Settle();
        TapOn({"PrivacyButton"});
        Settle();
    }

    // Closing everything first lets a test fail several times in a row and get a fresh panel with
    // its offers open again. Coins are what the player has and cost is the price of a revive:
    // Fail(199) falls one short of the usual 200.
    void Fail(int coins, int cost = 200) {
        m_Ui->CloseAllPanels();
        m_Ui->ShowHideLevelFailPanel(true, true, 1, cost, coins, false, FailReason::out_of_slots);
        Settle();
    }

    // The HUD and any open panel go before the menu comes, so this works from whatever state a
    // test has left. The 12 is shown as it stands, as "Level 12".
    void OpenMainMenu() {
        m_Ui->ActivateGameplayMenu(false);
        m_Ui->CloseAllPanels();
        m_Ui->ActivateMetaMenu(true, 12);
        Settle();
    }

    Ref<UIManager> m_Ui;
    Ref<FakeAdsLayer> m_Ads;
    std::vector<std::string> m_Events;
};

TEST_F(InterfaceTest, TheHudAnswersOnItsButtonsAndLetsTouchesThroughToTheBoard) {
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Level 1", "300", "10"}));
    m_Ui->ShowHideSkipPanel(true);
    m_Ui->ShowHardLevelPopUp();
    Settle();
    TapOn({"RestartButton", "HomeButton", "SkipButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("restart", "menu false", "skip"));

    // A hit test that finds nothing means that no part of the interface takes the touch there, so
    // it is left for the board.
    for (const char* name : {"HardLevelPopUp", "HealthBar", "LevelPanel", "Hud"}) {
        EXPECT_EQ(Canvas::HitTest(Named(name).Position()), nullptr) << name;
    }
}

TEST_F(InterfaceTest, TheSettingsChangeTheirSwitchesAndKeepTapsFromTheHud) {
    std::vector<SettingsData> changes;
    m_Ui->OnSettingsChanged.Subscribe(m_Ui.Get(), [&](SettingsData data) { changes.push_back(data); });
    TapOn({"SettingsButton"});
    Settle();
    EXPECT_FALSE(Named("SettingsButton").IsActive());
    TapOn({"SoundLever", "HapticsLever", "MusicLever", "MusicLever"});
    // The fields stand for haptics, sound and music, in that order, and all start on. Tapping
    // sound gives {true, false, true}, haptics {false, false, true}, and the two taps on music
    // switch it off and on again.
    EXPECT_THAT(changes, ElementsAre(SettingsData{true, false, true}, SettingsData{false, false, true},
                                     SettingsData{false, false, false}, SettingsData{false, false, true}));
    EXPECT_FALSE(AudioManager::SoundOn());
    EXPECT_TRUE(AudioManager::MusicOn());
    EXPECT_FALSE(Kits::Get<HapticsKit>().IsEnabled());
    // A lever to the left of its middle is off and one to the right is on, so the picture is
    // checked along with the setting.
    EXPECT_LT(m_Ui->m_SettingsPanel->m_SoundLever->m_ToggleLever->AnchoredPosition().x, 0);
    EXPECT_GT(m_Ui->m_SettingsPanel->m_MusicLever->m_ToggleLever->AnchoredPosition().x, 0);

    TapOn({"PrivacyButton"});
    Settle();
    EXPECT_THAT(ShownTexts(), Contains(testing::StartsWith("Nothing leaves this device")));
    // Sound is off by now. If this tap reached the lever under the message it would switch the
    // sound on again, which the check below would catch.
    TapOn({"SoundLever", "PrivacyOkButton"});
    Settle();
    EXPECT_FALSE(AudioManager::SoundOn());

    // This lands on the backdrop.
    TapOn({"RestartButton", "SettingsCloseButton"});
    Settle();
    // There is no "restart" here, so the tap on the covered button went no further than the
    // backdrop.
    EXPECT_THAT(TakeEvents(), ElementsAre("settings true", "settings false"));
    EXPECT_TRUE(Named("SettingsButton").IsActive());
}

// The message covers the window, all but its cross, which would seem to be the message's own.
TEST_F(InterfaceTest, ThePrivacyMessageTakesTheSettingsCrossAwayUntilItCloses) {
    const SceneObject& cross = Named("SettingsCloseButton");
    OpenPrivacy();
    EXPECT_FALSE(cross.IsActive());
    TapOn({"PrivacyOkButton"});
    Settle();
    EXPECT_TRUE(cross.IsActive());
    TapOn({"SettingsCloseButton"});
    Settle();
    EXPECT_THAT(TakeEvents(), ElementsAre("settings true", "settings false"));

    // Taken away with the window, the message gives the cross back when the window opens again.
    OpenPrivacy();
    // This happens while the message is still open, so its OK button never gets the chance to
    // bring the cross back.
    m_Ui->CloseAllPanels();
    m_Ui->OpenAllPanels();
    Settle();
    TapOn({"SettingsButton"});
    Settle();
    EXPECT_TRUE(cross.IsActive());
    TapOn({"SettingsCloseButton"});
    // The first "settings true" comes from OpenPrivacy and the second from opening the window
    // again. No "settings false" stands between them because CloseAllPanels raises none.
    EXPECT_THAT(TakeEvents(), ElementsAre("settings true", "settings true", "settings false"));
}

// Closing every panel takes the window away at once and says nothing of it: whoever closes them knows.
TEST_F(InterfaceTest, ClosingEveryPanelTakesTheSettingsWindowAtOnceAndTheGearComesBackWithTheHud) {
    const auto& settings = *m_Ui->m_SettingsPanel;
    const SceneObject& dimmer =
        settings.m_SettingsWindow->GetTransparentBackgroundController()->m_Background->Object();
    TapOn({"SettingsButton"});
    Settle();
    m_Ui->CloseAllPanels();
    // Checked before any frame has run, since the window and its dimmer must go at once and not by
    // an animation. IsActiveSelf asks for the dimmer's own switch, whatever its parents are.
    EXPECT_FALSE(settings.m_SettingsWindow->IsActive());
    EXPECT_FALSE(dimmer.IsActiveSelf());
    Settle();
    // The HUD is closed as well, so the gear must stay away even after time has passed; only
    // OpenAllPanels below brings it back.
    EXPECT_FALSE(Named("SettingsButton").IsActive());

    m_Ui->OpenAllPanels();
    Settle();
    TapOn({"SettingsButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("settings true", "settings true"));
}

TEST_F(InterfaceTest, AReviveBringsBackTheHudEvenWhenTheFailInterruptedTheSettings) {
    TapOn({"SettingsButton"});
    // No Settle comes before this, so the fail closes the settings while they are still opening.
    Fail(200);
    TapOn({"ReviveButton"});
    // Stands in for the game, which would bring the HUD back on hearing the revive.
    m_Ui->ActivateGameplayMenu(true);
    Settle();
    TapOn({"RestartButton", "SettingsButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("settings true", "revive 200", "restart", "settings true"));
}

TEST_F(InterfaceTest, EachOfferIsTakenOnce) {
    Fail(200);
    // With 200 coins against a cost of 200 the player can just pay, so no ad is offered.
    EXPECT_FALSE(Named("ReviveAdButton").IsActive());
    // The home button lies under the panel and must not answer. The first tap on revive takes the
    // offer, after which neither a second tap nor retry may raise anything.
    TapOn({"HomeButton", "ReviveButton", "ReviveButton", "RetryButton"});
    // Only a revive that costs nothing is free.
    Fail(0, 1);
    // A cost of 1 against no coins is out of reach, so it is shown in red; a cost of 0 reads
    // "Free" instead.
    EXPECT_EQ(std::pair(m_Ui->m_FailPanel->m_CostText->GetText(), m_Ui->m_FailPanel->m_CostText->m_Color),
              std::pair(std::string("1"), c_Red));
    Fail(0, 0);
    EXPECT_EQ(m_Ui->m_FailPanel->m_CostText->GetText(), "Free");
    TapOn({"RetryButton", "RetryButton", "ReviveButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("revive 200", "retry"));

    for (const char* answer : {"BossQuestionCancelButton", "BossQuestionOkButton"}) {
        m_Ui->ShowHideBossLevelStartPanel(true);
        Settle();
        // Only the first tap of each round counts: cancel gives "boss false" in the first, OK
        // gives "boss true" in the second. The two taps that follow find the question already
        // answered.
        TapOn({answer, "BossQuestionCancelButton", "BossQuestionOkButton"});
    }
    m_Ui->ShowHideBossLevelSkippedPanel(true);
    Settle();
    TapOn({"BossSkippedOkButton", "BossSkippedOkButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("boss false", "boss true", "next"));

    m_Ui->ShowHideLevelWinPanel(true, false, true, 20);
    Settle();
    // Once next is taken, the multiplier is closed as well; the empty list of placements shows
    // that not even an ad was asked for.
    TapOn({"NextButton", "NextButton", "MultiplyButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("next"));
    EXPECT_THAT(m_Ads->placements, IsEmpty());
}

TEST_F(InterfaceTest, AnAdRevivesOnlyWhenWatchedAndHoldsTheOtherOffersWhileOnItsWay) {
    Fail(199);
    EXPECT_EQ(m_Ui->m_FailPanel->m_CostText->m_Color, c_Red);
    m_Ads->isReady = false;
    // Neither way is open: 199 coins do not cover 200, and no ad is ready. The panel must stay
    // usable, since the ads below are started from this same one.
    TapOn({"ReviveButton", "ReviveAdButton"});
    m_Ads->isReady = true;

    // Three ways an ad can end: closed early, failed to display, and watched through. Only the
    // last may revive, so it has to come last; the first two must leave the offers open for the
    // next round.
    const Callback endings[] = {
        [&] { m_Ads->CloseEarly(); },
        [] { Kits::Get<AdMediation>().Events(AdFormat::Rewarded).OnDisplayFailed.Raise("", {}, {}); },
        [&] { m_Ads->WatchToTheEnd(); },
    };
    for (const Callback& endAd : endings) {
        m_Ads->placements.clear();
        // The second tap on the ad and the tap on retry come while the ad is on its way, so there
        // must be one placement and no event.
        TapOn({"ReviveAdButton", "ReviveAdButton", "RetryButton"});
        EXPECT_THAT(m_Ads->placements, ElementsAre("rv_revive_extra_slots"));
        // From the second round on, this also proves that the ending before it raised nothing.
        EXPECT_THAT(TakeEvents(), IsEmpty());
        endAd();
    }
    // The watched ad has used up the panel, so retry adds nothing to the one revive.
    TapOn({"RetryButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("revive 0 by ad"));
}

TEST_F(InterfaceTest, AWatchedAdMultipliesTheRewardsOnce) {
    m_Ui->ShowHideLevelWinPanel(true, true, true, 20, 0);
    Settle();
    // A reward of 20 with the multiplier of 2 offers 40. The other reward is 0, so its part of the
    // panel stays hidden.
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"20", "x2", "40", "Continue"}));
    EXPECT_FALSE(Named("SodaReward").IsActive());

    // The menu button is tapped while the ad is on its way and must wait. After the ad has paid
    // out, the same two taps must do nothing: one placement, and "rewards 40 0" once.
    TapOn({"MultiplyButton", "WinMenuButton"});
    m_Ads->WatchToTheEnd();
    TapOn({"MultiplyButton", "WinMenuButton"});
    EXPECT_THAT(m_Ads->placements, ElementsAre("rv_win_reward_multiplier"));
    EXPECT_THAT(TakeEvents(), ElementsAre("rewards 40 0"));
}

TEST_F(InterfaceTest, OnlyTheWinPanelLeavesTheCoinCounterUndimmed) {
    SceneObject& counter = Named("CoinCounter");
    m_Ui->ShowHideLevelWinPanel(true, false, false, 20);
    Settle();
    // The hit test gives the topmost object, so getting the counter itself means that nothing lies
    // over it. The lives counter beside it is covered by the same panel.
    EXPECT_EQ(Canvas::HitTest(counter.Position()), &counter);
    EXPECT_NE(Canvas::HitTest(Named("LivesCounter").Position()), &Named("LivesCounter"));

    Fail(0);
    EXPECT_NE(Canvas::HitTest(counter.Position()), &counter);
}

TEST_F(InterfaceTest, WithoutLivesRetryAndPlayOpenTheRefillOnTop) {
    using Velmora::UI::StoredLives;
    Restart();
    // The stored values must be in place before Open builds the interface again: no lives left,
    // and a recovery time equal to the test's present clock, so that no time has passed in which
    // one could have come back.
    Preferences::SetInt(StoredLives::LIVES_SAVEKEY, 0);
    Preferences::SetString(StoredLives::RECOVERY_TIME_SAVEKEY, std::to_string(m_UtcTicks));
    Preferences::SetString(StoredLives::CLOCK_SAVEKEY, StoredLives::c_UtcClock);
    Open();
    Fail(0);
    TapOn({"RetryButton"});
    // The higher order is drawn on top, so the refill at 402 covers the fail panel at 401.
    EXPECT_EQ(m_Ui->m_FailPanel->m_ParentCanvas->m_SortingOrder, 401);
    EXPECT_EQ(m_Ui->m_LivesRefillPanel->m_ParentCanvas->m_SortingOrder, 402);

    m_Ui->ShowHideLivesRefillPanel(false);
    OpenMainMenu();
    TapOn({"PlayButton"});
    EXPECT_TRUE(m_Ui->m_LivesRefillPanel->IsActive());
    // Neither "retry" nor "play" was raised: without lives both buttons only open the refill.
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

// A countdown that is too long for its box is shrunk to fit; for a period of any length that a store can hold, it
// is never shrunk so far that it cannot be read, and its box stays clear of the heart.
TEST_F(InterfaceTest, TheLivesCountdownFitsItsCounterHoweverLong) {
    // Eight characters of digits fill the box at about three quarters of their size.
    constexpr float c_LeastScale = 0.7f;
    auto& lives = *m_Ui->m_LivesManager;
    const Text& countdown = *lives.m_LivesPanel->m_TimeToNextLifeText;
    const Bounds2 box = countdown.Rect().ScreenBounds();
    EXPECT_GE(box.min.x,
              lives.m_LivesPanel->m_LivesText->Object().Parent()->Require<UIRect>().ScreenBounds().max.x);
    EXPECT_LE(box.max.x, lives.m_LivesPanel->Object().Require<UIRect>().ScreenBounds().max.x);
    for (const bool simpleHours : {false, true}) {
        lives.SimpleHourFormat = simpleHours;
        lives.ResetPreferences();
        int given = 0;
        for (const int minutes : {59, 23 * 60 + 59, 99 * 24 * 60 - 1, 100 * 24 * 60, 999 * 24 * 60, INT_MAX}) {
            // Hands over only the difference, so that the total comes to the listed minutes: 59 at
            // first, then 1380 to reach 1439. The last step ends exactly at INT_MAX, and no sum
            // goes past it. ResetPreferences and the zero in given belong together at the start of
            // each format.
            lives.GiveInifinite(minutes - std::exchange(given, minutes));
            EXPECT_LE(countdown.PreferredSize(countdown.GetText()).x * c_LeastScale, countdown.Rect().Size().x)
                << countdown.GetText();
        }
    }
}

TEST_F(InterfaceTest, TheHardBadgeAndTheSkipButtonGoWithTheirLevel) {
    const Callback endings[] = {[&] { m_Ui->ShowHideLevelWinPanel(true); },
                                [&] { m_Ui->ActivateGameplayMenu(false); }};
    for (const Callback& endLevel : endings) {
        // Levels are counted from zero here, so 4 is shown as "Level 5". Badge and skip button are
        // set up anew in each round, because the ending before took them away.
        m_Ui->SetLevelText(4, true, false, 0, 1);
        m_Ui->ShowHideSkipPanel(true);
        Settle();
        EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Level 5", "Hard", "Skip"}));
        endLevel();
        Settle();
        EXPECT_THAT(ShownTexts(), Not(Contains(testing::AnyOf("Hard", "Skip"))));
    }

    m_Ui->SetLevelText(4, true, false, 0, 1);
    // A plain level follows with no frame between, so the badge must go even if it had not
    // finished coming in.
    m_Ui->SetLevelText(5, false, false, 0, 1);
    Settle();
    EXPECT_THAT(ShownTexts(), Not(Contains("Hard")));
}

TEST_F(InterfaceTest, TheMainMenuCoversTheHudAndSwitchesBetweenItsTabs) {
    OpenMainMenu();
    // The home button of the HUD lies under the menu. Had it answered, "menu false" would stand
    // before "play" in the events taken below.
    TapOn({"HomeButton", "LeaderboardTab"});
    EXPECT_THAT(ShownTexts(), Contains("There is no online board."));
    EXPECT_FALSE(Named("PlayButton").IsActive());

    TapOn({"HomeTab"});
    Settle();
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Home", "Level 12"}));
    EXPECT_THAT(ShownTexts(), Not(Contains("Leaderboard")));
    TapOn({"PlayButton"});
    EXPECT_THAT(TakeEvents(), ElementsAre("play"));

    const auto& coins = *m_Ui->m_SoftCurrencyPanel;
    EXPECT_NEAR(coins.Object().Position().y, coins.m_MainMenuPosition->Position().y, 0.01);
    m_Ui->ActivateMetaMenu(false, 12);
    m_Ui->ActivateGameplayMenu(true);
    Settle();
    EXPECT_FALSE(m_Ui->m_MainMenuCanvas->IsActive());
    EXPECT_NEAR(coins.Object().Position().y, coins.m_GameplayPosition->Position().y, 0.01);
}

TEST_F(InterfaceTest, TheMainMenusSceneryFillsAWideScreenToItsEdgesAndNoMoreIsDrawnThanTheScreenReaches) {
    // The wide screen must be set before the menu opens, as the first check is on the scenery as
    // it was opened and not after a resize.
    m_Runtime->SetScreenSize({1400, 600});
    OpenMainMenu();
    m_Ui->ShowHideProgressionMenu(true, std::vector<GameLevel>(40), 12);
    Settle();
    // Where each plant, rock and tree of the map and of the lawn under it is drawn, in shares of the screen's
    // width.
    const auto drawn = [](std::string_view ground) {
        std::vector<float> places;
        for (const auto& image : Named(ground).GetAllInChildren<Image>()) {
            if (image->Object().IsActive() && image->m_Sprite->name.starts_with("deco_"))
                places.push_back(image->Rect().ScreenBounds().Center().x / static_cast<float>(Screen::Width()));
        }
        return places;
    };
    for (const std::string_view ground : {"Scenery", "Lawn"}) {
        SCOPED_TRACE(ground);
        const std::vector<float> opened = drawn(ground);
        // The outer eighths on both sides must hold some scenery; at a width of 1400 these are the
        // 175 pixels next to each edge.
        EXPECT_TRUE(std::ranges::any_of(opened, [](float x) { return x < 0.125f; }));
        EXPECT_TRUE(std::ranges::any_of(opened, [](float x) { return x > 0.875f; }));

        m_Runtime->SetScreenSize({540, 960});
        Frames(2);
        const std::vector<float> narrow = drawn(ground);
        EXPECT_LT(narrow.size() * 2, opened.size());
        // The hedge and the wood on the horizon of a phone's screen run on a little past its edges.
        EXPECT_TRUE(std::ranges::all_of(narrow, [](float x) { return x > -0.4f && x < 1.4f; }));

        m_Runtime->SetScreenSize({1400, 600});
        Frames(2);
        // Back at the first size, the places must be exactly the same and in the same order, so
        // the scenery depends on the screen's size and not on the sizes it had before.
        EXPECT_EQ(drawn(ground), opened);
    }
}

// In the menu the counter stands where the restart button comes in a level. It sets off when the map has gone,
// which is when the level is seen.
TEST_F(InterfaceTest, TheCoinCounterLeavesTheMenuWithTheMapAndClearOfTheRestartButton) {
    OpenMainMenu();
    // As a level started from the menu does.
    m_Ui->OpenAllPanels();
    m_Ui->ActivateMetaMenu(false, 12);
    m_Ui->ActivateGameplayMenu(true);

    const auto& coins = *m_Ui->m_SoftCurrencyPanel;
    const SceneObject& restart = Named("RestartButton");
    // Sixty frames of 0.02 cover 1.2 seconds, in steps small enough to catch the counter and the
    // button crossing on the way.
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1, 0.02);
        const Bounds2 counter = coins.Object().Require<UIRect>().ScreenBounds();
        const Bounds2 button = restart.Require<UIRect>().ScreenBounds();
        // The button grows in from a scale of zero, and as long as it has no size it cannot be
        // seen to touch the counter.
        if (restart.IsActive() && restart.LocalScale().x > 0) EXPECT_FALSE(counter.Overlaps(button));
        if (m_Ui->m_MainMenuCanvas->IsActive()) {
            EXPECT_EQ(coins.Object().Position(), coins.m_MainMenuPosition->Position()) << "beside the menu's title";
        }
    }
    EXPECT_TRUE(coins.IsAtGameplayPosition());
    EXPECT_FLOAT_EQ(restart.LocalScale().x, 1);
}

TEST_F(InterfaceTest, NothingOverlapsOrLeavesItsPartOfTheScreenThroughAResize) {
    // The screens are opened one after another so that their parts have been laid out. A part that
    // is hidden by now is still measured, since Named finds it all the same.
    m_Ui->ShowHideLevelWinPanel(true, false, true, 1, 1);
    Fail(0);
    OpenMainMenu();
    m_Ui->ActivateGameplayMenu(true);
    const std::vector<std::string_view> screens[] = {
        {"SettingsButton", "HomeButton", "LevelPanel", "CoinCounter", "RestartButton", "SkipButton", "HealthBar",
         "LivesCounter", "HardLevelBadge"},
        {"PlayButton", "HomeTab", "LeaderboardTab", "Header"},
        {"FailPanel"},
    };
    for (const Vec2i size : {Vec2i(540, 1260), Vec2i(720, 960), Vec2i(540, 960)}) {
        m_Runtime->SetScreenSize(size);
        Settle();
        // The bottom share of the screen is kept for the banner. One pixel of slack on each side
        // allows for rounding.
        const Bounds2 room{{-1, size.y * Anchor::c_BannerShare - 1}, size + 1};
        for (const auto& names : screens) {
            std::vector<Bounds2> taken;
            for (const auto name : names) {
                SCOPED_TRACE(fmt::format("{} at {} x {}", name, size.x, size.y));
                // A part that has not grown in, or has shrunk away, would measure as a point and
                // pass every check, so it is set to full size first.
                Named(name).SetLocalScale(1);
                const Bounds2 bounds = Named(name).Require<UIRect>().ScreenBounds();
                EXPECT_TRUE(room.Contains(bounds.min) && room.Contains(bounds.max));
                // The part is drawn in by a pixel on each side, so that neighbours may share an
                // edge. It is compared only with parts of the same screen, as different screens do
                // lie over each other.
                for (const Bounds2& other : taken)
                    EXPECT_FALSE(other.Overlaps({bounds.min + 1.0f, bounds.max - 1.0f}));
                taken.push_back(bounds);
            }
        }
    }
}

}  // namespace
