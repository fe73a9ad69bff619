#include <climits>
#include <cmath>
#include <fstream>
#include <functional>

#include "Engine/Scene/Time.h"
#include "Engine/Storage/BackupWriter.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Progression/LivesSystem/CountdownText.h"
#include "Game/Progression/LivesSystem/LifeRecovery.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/Progression/LivesSystem/StoredLives.h"
#include "ProgressionTest.h"
#include "Support/TimeZone.h"

using namespace Velmora::UI;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr int c_Day = 24 * 60;
constexpr int64_t c_TicksPerMinute = 60 * Time::c_TicksPerSecond;

class LivesTest : public ProgressionTest {
protected:
    LivesTest() { Start(); }

    void Start() {
        m_Lives = Make<LivesManager>([&](LivesManager& lives) {
            lives.m_LivesPanel = m_Counter = Part<LivesPanel>();
            m_Counter->m_LivesText = Part<Text>();
            m_Counter->m_TimeToNextLifeText = Part<Text>();
            lives.m_LivesRefillPanel = m_PopUp = BuildPopUp();
        });
        m_Lives->Initialize([this] { return m_Coins; }, [this](int price, SceneObject&) { m_Coins -= price; },
                            [this](SceneObject&) { --m_FreeRefills; }, [this] { return m_FreeRefills; });
    }

    static LivesRefillPanel& BuildPopUp() {
        auto& popUp = Part<LivesRefillPanel>(false);
        for (auto* button : {&popUp.m_CloseButton, &popUp.m_RefillButton_Currency, &popUp.m_RefillButton_RV,
                             &popUp.m_RefillButton_Free}) {
            *button = ButtonPart();
        }
        for (auto* group : {&popUp.m_FullLivesGroup, &popUp.m_LifeTimeCounterGroup, &popUp.m_LivesGroup,
                            &popUp.m_InfiniteLivesGroup}) {
            *group = Group();
        }
        for (auto* text : {&popUp.m_LifeTimeCounterText, &popUp.m_RefillLivesCostText, &popUp.m_FreeRefillLeftText,
                           &popUp.m_RefillLivesAmountTexts.emplace_back()}) {
            *text = Part<Text>();
        }
        for (int i = 0; i < 5; ++i)
            popUp.m_ActiveLiveIcons.emplace_back(Part<LifeIcon>())->m_LifeImage = Part<UIRect>();
        return popUp;
    }

    // Time passes, on both of the device's clocks.
    void PassMinutes(int64_t minutes) {
        m_UtcTicks += minutes * c_TicksPerMinute;
        m_BootTicks += minutes * c_TicksPerMinute;
    }

    // The player sets the date and time, which moves the wall clock alone.
    void SetClock(int64_t minutesAhead) { m_UtcTicks += minutesAhead * c_TicksPerMinute; }

    // The game is killed, so what it would save on quitting is lost.
    void KillAndReturnAfter(int minutes) {
        const auto file = m_DataFolder.Path() / "Preferences.json";
        const auto asItWas = m_DataFolder.Path() / "AsItWas.json";
        std::filesystem::copy_file(file, asItWas);
        Restart();
        std::filesystem::rename(asItWas, file);
        PassMinutes(minutes);
        Start();
    }

    void LoseLives(int count) {
        while (count-- > 0) ASSERT_TRUE(m_Lives->ConsumeLife());
    }

    std::string Counter() const {
        return m_Counter->m_LivesText->GetText() + " " + m_Counter->m_TimeToNextLifeText->GetText();
    }

    // What the pop-up shows, in words.
    std::string PopUp() const {
        std::string words = m_PopUp->m_InfiniteLivesGroup->IsActive() ? "infinite" : "";
        for (const auto& icon : m_PopUp->m_ActiveLiveIcons) {
            if (m_PopUp->m_LivesGroup->IsActive()) words += icon->m_LifeImage->IsRunning() ? "x" : ".";
        }
        if (m_PopUp->m_FullLivesGroup->IsActive()) words += " full";
        if (m_PopUp->m_LifeTimeCounterGroup->IsActive()) words += " " + m_PopUp->m_LifeTimeCounterText->GetText();
        if (CanClick(m_PopUp->m_RefillButton_Currency)) {
            const Text& price = *m_PopUp->m_RefillLivesCostText;
            words += fmt::format(" {} for {}{}", m_PopUp->m_RefillLivesAmountTexts[0]->GetText(), price.GetText(),
                                 price.m_Color == c_Red ? "!" : "");
        }
        if (CanClick(m_PopUp->m_RefillButton_RV)) words += " ad";
        if (CanClick(m_PopUp->m_RefillButton_Free)) words += " free " + m_PopUp->m_FreeRefillLeftText->GetText();
        return words;
    }

    Ref<LivesManager> m_Lives;
    Ref<LivesPanel> m_Counter;
    Ref<LivesRefillPanel> m_PopUp;
    int m_Coins = 0;
    int m_FreeRefills = 0;
};

TEST_F(LivesTest, LivesAreTakenDownToNoneAndComeBackInPlay) {
    EXPECT_EQ(Counter(), "5 Full");
    EXPECT_EQ(m_Lives->SecondsToFullLives(), 0);
    EXPECT_FALSE(LivesManager::Instance());
    LoseLives(1);
    EXPECT_EQ(Counter(), "4 30:00");
    Play(10.5);
    LoseLives(4);
    EXPECT_EQ(Counter(), "0 29:49");
    EXPECT_FALSE(m_Lives->ConsumeLife());
    EXPECT_NEAR(m_Lives->SecondsToFullLives(), 5 * 1800 - 10.5, 0.1);

    Frames(17'900, 0.1);
    EXPECT_EQ(Counter(), "1 29:59");
}

TEST_F(LivesTest, TimeAwayIsCreditedAndTimeAlreadyWaitedIsKept) {
    struct Case {
        int lost;
        std::vector<int> absences;
        const char* counter;
    };
    for (const auto& [lost, absences, counter] : {
             Case{2, {29}, "3 01:00"},
             Case{2, {30}, "4 30:00"},
             Case{4, {95}, "4 25:00"},
             Case{3, {95}, "5 Full"},
             Case{3, {45, 15}, "4 30:00"},
         }) {
        m_Lives->FillLives();
        LoseLives(lost);
        for (int minutes : absences) KillAndReturnAfter(minutes);
        EXPECT_EQ(Counter(), counter);
    }
}

TEST_F(LivesTest, AGivenLifeLeavesTheWaitForTheNextOneRunning) {
    LoseLives(3);
    KillAndReturnAfter(20);
    m_Lives->GiveOneLife();
    EXPECT_EQ(Counter(), "3 10:00");
    KillAndReturnAfter(4);
    EXPECT_EQ(Counter(), "3 06:00");
    KillAndReturnAfter(6);
    EXPECT_EQ(Counter(), "4 30:00");
}

TEST_F(LivesTest, TheCountdownRestsInTheBackgroundAndCatchesUpOnReturn) {
    LoseLives(3);
    m_Runtime->SetPaused(true);
    Play(5);
    EXPECT_EQ(Counter(), "2 30:00");
    PassMinutes(40);
    m_Runtime->SetPaused(false);
    EXPECT_EQ(Counter(), "3 19:55");
}

TEST_F(LivesTest, TheCountdownsFollowTheClockHoweverLongTheFrames) {
    LoseLives(2);
    Frames(359, 5);
    EXPECT_EQ(Counter(), "3 00:05");
    Frames(1, 5);
    EXPECT_EQ(Counter(), "4 30:00");

    m_Lives->GiveInifinite(30);
    Frames(359, 5);
    EXPECT_EQ(Counter(), "∞ 00:05");
    Frames(1, 5);
    EXPECT_EQ(Counter(), "5 Full");
}

// What is stored is read back as it was on the boot that stored it. Read on another boot, or where there is no
// boot clock, a start keeps only its reading of the wall clock.
TEST_F(LivesTest, StoredLivesAreReadBackAndOnAnotherBootKeepOnlyTheWallClock) {
    const auto now = WaitStart::Clocks::Read();
    const StoredLives stored{.maxLives = 7,
                             .lives = 3,
                             .recoveryStartTime = {now.utcTicks - 5, *now.bootTicks - 5},
                             .infiniteLivesStartTime = WaitStart{now.utcTicks - 9, *now.bootTicks - 9},
                             .infiniteLivesMinutes = 20,
                             .bootId = m_BootId};
    const std::string thisBoot = m_BootId;
    for (const std::string& bootId : {thisBoot, thisBoot + " and another", std::string()}) {
        stored.Store();
        m_BootId = bootId;
        const StoredLives read = StoredLives::Load(5, now);
        m_BootId = thisBoot;
        SCOPED_TRACE(bootId);
        const bool isThisBoot = bootId == thisBoot;
        EXPECT_EQ(read.maxLives, 7);
        EXPECT_EQ(read.lives, 3);
        EXPECT_EQ(read.recoveryStartTime.UtcTicks(), now.utcTicks - 5);
        EXPECT_EQ(read.recoveryStartTime.BootTicks(),
                  isThisBoot ? std::optional(*now.bootTicks - 5) : std::nullopt);
        ASSERT_TRUE(read.infiniteLivesStartTime);
        EXPECT_EQ(read.infiniteLivesStartTime->UtcTicks(), now.utcTicks - 9);
        EXPECT_EQ(read.infiniteLivesStartTime->BootTicks(),
                  isThisBoot ? std::optional(*now.bootTicks - 9) : std::nullopt);
        EXPECT_EQ(read.infiniteLivesMinutes, 20);
        EXPECT_EQ(read.bootId, bootId);
    }
}

WaitStart OnTheWallClock(const WaitStart& start) { return {start.UtcTicks(), std::nullopt}; }

// The counter's words for stored lives by the clocks at `now`, where a life takes half an hour.
std::string Reading(const StoredLives& lives, const WaitStart::Clocks& now) {
    if (const double left = InfiniteSecondsAt(lives, now); left > 0) return "∞ " + CountdownText(left, false);
    const auto [credited, secondsToNextLife] = RecoveryAt(lives, now, 30 * c_TicksPerMinute);
    const int count = lives.lives + credited;
    return fmt::format("{} {}", count, count == lives.maxLives ? "Full" : CountdownText(secondsToNextLife, false));
}

// Each step sets the wall clock some minutes off the true time, lets time pass, and reads the lives again as the
// game does when it is started again, after a reboot of the device or without one: a start stored on another boot
// keeps only its reading of the wall clock, and each start is settled before it is measured.
TEST(LifeRecovery, WithinABootNoSettingOfTheClockStretchesOrShortensAWait) {
    enum class Boot { Same, Another, ClockRestarted, ClockFaked };
    struct Step {
        int clockOff;
        int minutes;
        Boot boot;
        const char* counter;
    };
    struct Case {
        const char* what;
        bool isInfinite;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"set back across launches",
         false,
         {{-c_Day, 0, Boot::Same, "2 30:00"}, {-c_Day, 31, Boot::Same, "3 29:00"}}},
        {"set forward", false, {{c_Day, 10, Boot::Same, "2 20:00"}, {c_Day, 20, Boot::Same, "3 30:00"}}},
        {"twice back then right",
         false,
         {{-c_Day, 10, Boot::Same, "2 20:00"},
          {-2 * c_Day, 10, Boot::Same, "2 10:00"},
          {0, 5, Boot::Same, "2 05:00"}}},
        {"a reboot between", false, {{0, 10, Boot::Another, "2 20:00"}, {0, 5, Boot::Same, "2 15:00"}}},
        {"a boot clock that went back", false, {{0, 10, Boot::ClockRestarted, "2 20:00"}}},
        // The wall clock is all that measures across a reboot: a start ahead of it is brought to now and kept so.
        {"a reboot with the clock back",
         false,
         {{-c_Day, 10, Boot::Another, "2 30:00"},
          {-c_Day, 10, Boot::Same, "2 20:00"},
          {0, 5, Boot::Same, "2 15:00"}}},
        {"a reboot with the clock forward", false, {{c_Day, 0, Boot::Another, "5 Full"}}},
        {"an infinite period set back",
         true,
         {{-c_Day, 10, Boot::Same, "∞ 50:00"}, {0, 10, Boot::Same, "∞ 40:00"}}},
        {"an infinite period set forward", true, {{c_Day, 10, Boot::Same, "∞ 50:00"}}},
        // While the boot clock cannot be believed the wall clock measures, and the boot clock takes over again
        // after.
        {"a faked boot clock",
         false,
         {{-c_Day, 5, Boot::ClockFaked, "2 30:00"},
          {-c_Day, 31, Boot::ClockFaked, "3 29:00"},
          {0, 1, Boot::Same, "3 23:00"}}},
    };
    for (const auto& [what, isInfinite, steps] : cases) {
        int64_t trueTicks = 639'000'000'000'000'000;
        int64_t bootTicks = 3 * 3600 * Time::c_TicksPerSecond;
        const WaitStart began{trueTicks, bootTicks};
        StoredLives lives{.maxLives = 5, .lives = isInfinite ? 5 : 2, .recoveryStartTime = began};
        if (isInfinite) {
            lives.infiniteLivesStartTime = began;
            lives.infiniteLivesMinutes = 60;
        }
        for (const auto& [clockOff, minutes, boot, counter] : steps) {
            trueTicks += minutes * c_TicksPerMinute;
            if (boot == Boot::Another || boot == Boot::ClockRestarted) bootTicks = 0;
            bootTicks += minutes * c_TicksPerMinute;
            if (boot == Boot::Another) {
                lives.recoveryStartTime = OnTheWallClock(lives.recoveryStartTime);
                if (lives.infiniteLivesStartTime)
                    lives.infiniteLivesStartTime = OnTheWallClock(*lives.infiniteLivesStartTime);
            }
            // A tool that fakes the clocks has the boot clock read the calendar, which no boot clock can.
            const WaitStart::Clocks now{trueTicks + clockOff * c_TicksPerMinute,
                                        boot == Boot::ClockFaked ? std::nullopt : std::optional(bootTicks)};
            lives.Settle(now);
            EXPECT_EQ(Reading(lives, now), counter) << what << ", " << minutes << " minutes later";
        }
    }
}

TEST_F(LivesTest, AClockSetInPlayMovesNoCountdown) {
    LoseLives(1);
    Play(600);
    for (const int minutesAhead : {-c_Day, 2 * c_Day, -c_Day}) {
        SetClock(minutesAhead);
        Frames();
        EXPECT_EQ(Counter(), "4 19:59") << minutesAhead;
    }
    m_Lives->GiveInifinite(60);
    Play(600);
    SetClock(-c_Day);
    Frames();
    EXPECT_EQ(Counter(), "∞ 49:59");
}

// Earlier versions stored the starts on the wall clock alone: in UTC ticks, marked so, or before that in ticks of
// the local clock. Once read, a start is measured on the boot clock like any other.
TEST_F(LivesTest, StartsStoredOnTheWallClockAloneAreReadAsTheyWereMeant) {
    constexpr int c_Year = 365 * c_Day;
    struct Case {
        const char* zone;
        int zoneHoursAhead;
        bool isMarkedUtc;
        int minutesAgo;
        const char* counter;
    };
    for (const auto& [zone, zoneHoursAhead, isMarkedUtc, minutesAgo, counter] : {
             Case{"UTC0", 0, true, 10, "2 20:00"},
             Case{"UTC0", 0, true, -c_Year, "2 30:00"},
             Case{"<+14>-14", 14, false, 10, "2 20:00"},
             Case{"<-12>+12", -12, false, 10, "2 20:00"},
         }) {
        auto timeZone = std::make_optional<TimeZone>(zone);
        Restart();
        const int64_t start = m_UtcTicks + (zoneHoursAhead * 60 - minutesAgo) * c_TicksPerMinute;
        Preferences::SetInt(StoredLives::LIVES_SAVEKEY, 2);
        Preferences::SetString(StoredLives::RECOVERY_TIME_SAVEKEY, std::to_string(start));
        Preferences::SetString(StoredLives::INFINITE_LIVES_TIME_SAVEKEY, "0");
        Preferences::SetInt(StoredLives::INFINITE_LIVES_MINUTES_SAVEKEY, 0);
        for (const char* key : {StoredLives::CLOCK_SAVEKEY, StoredLives::RECOVERY_BOOT_TIME_SAVEKEY,
                                StoredLives::INFINITE_LIVES_BOOT_TIME_SAVEKEY, StoredLives::BOOT_ID_SAVEKEY}) {
            Preferences::DeleteKey(key);
        }
        if (isMarkedUtc) Preferences::SetString(StoredLives::CLOCK_SAVEKEY, StoredLives::c_UtcClock);
        Start();
        EXPECT_EQ(Counter(), counter) << zone << ", " << minutesAgo << " minutes ago";

        // Killed at once, then started again in another zone with the clock a day back.
        KillAndReturnAfter(0);
        timeZone.reset();
        SetClock(-c_Day);
        KillAndReturnAfter(0);
        SetClock(c_Day);
        EXPECT_EQ(Counter(), counter) << zone << ", " << minutesAgo << " minutes ago";
        EXPECT_EQ(Preferences::GetString(StoredLives::CLOCK_SAVEKEY), StoredLives::c_UtcClock);
    }
}

TEST_F(LivesTest, AnInfinitePeriodIsExtendedSurvivesAKillAndEnds) {
    LoseLives(2);
    m_Lives->GiveInifinite(0);
    EXPECT_EQ(Counter(), "3 30:00");
    m_Lives->GiveInifinite(20);
    m_Lives->GiveInifinite(40);
    LoseLives(9);
    EXPECT_EQ(Counter(), "∞ 01:00:00");
    EXPECT_EQ(PopUp(), "infinite full");

    KillAndReturnAfter(59);
    EXPECT_EQ(Counter(), "∞ 01:00");
    Frames(610, 0.1);
    EXPECT_EQ(Counter(), "5 Full");
    Restart();
    EXPECT_EQ(Preferences::GetString(StoredLives::INFINITE_LIVES_TIME_SAVEKEY), "0");
}

TEST_F(LivesTest, AnInfinitePeriodThatRunsOutExactlyAtAFrameEndsThere) {
    m_Lives->GiveInifinite(1);
    Frames(960, 0.0625);
    EXPECT_EQ(Counter(), "5 Full");
    EXPECT_EQ(Preferences::GetInt(StoredLives::INFINITE_LIVES_MINUTES_SAVEKEY), 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt(StoredLives::INFINITE_LIVES_MINUTES_SAVEKEY), 0);
}

TEST_F(LivesTest, AStoredValueThatCannotBeTrueCountsAsMissing) {
    struct Case {
        int maxLives;
        int lives;
        std::string start;
        int infiniteMinutes;
        const char* counter;
    };
    const std::string now = std::to_string(m_UtcTicks);
    for (const auto& [maxLives, lives, start, infiniteMinutes, counter] : {
             Case{5, 2, now, 0, "2 30:00"},
             Case{3, 9, now, 0, "3 Full"},
             Case{0, 2, now, INT_MIN, "2 30:00"},
             Case{5, -1, now, 0, "5 Full"},
             Case{5, 2, now + "x", 60, "5 Full"},
             Case{5, 2, "-9223372036854775808", 60, "5 Full"},
             Case{5, 2, "9223372036854775807", 60, "5 Full"},
             Case{5, 2, "99999999999999999999", 60, "5 Full"},
             Case{INT_MAX, 0, "0", 0, "100 Full"},
             Case{5, 2, now, INT_MAX, "∞ 1491308."},
         }) {
        Restart();
        Preferences::SetInt(StoredLives::MAX_LIVES_SAVEKEY, maxLives);
        Preferences::SetInt(StoredLives::LIVES_SAVEKEY, lives);
        Preferences::SetString(StoredLives::RECOVERY_TIME_SAVEKEY, start);
        Preferences::SetString(StoredLives::INFINITE_LIVES_TIME_SAVEKEY, start);
        Preferences::SetInt(StoredLives::INFINITE_LIVES_MINUTES_SAVEKEY, infiniteMinutes);
        Preferences::SetString(StoredLives::CLOCK_SAVEKEY, StoredLives::c_UtcClock);
        Start();
        EXPECT_EQ(Counter(), counter) << start;
        EXPECT_GE(m_PopUp->Price(), 0);
    }
    m_Lives->ResetPreferences();
    EXPECT_EQ(m_Lives->LivesAmount(), 5);
}

TEST_F(LivesTest, AFailedSaveAndASecondManagerAreLogged) {
    // The backup of the last save may still be on its way into the folder.
    BackupWriter::Current().Finish();
    std::filesystem::remove_all(m_DataFolder.Path());
    std::ofstream{m_DataFolder.Path()} << "not a folder";
    LoseLives(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not save the lives: ")));
    EXPECT_EQ(m_Lives->Lives(), 4);
    std::filesystem::remove(m_DataFolder.Path());
    std::filesystem::create_directory(m_DataFolder.Path());

    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre("More than one LivesManager found in scene."));
}

TEST_F(LivesTest, ARefillIsJudgedByTheCoinsOfTheMomentAndSurvivesAKill) {
    LoseLives(3);
    EXPECT_EQ(PopUp(), "xx... 30:00 +3 for 45! ad");
    m_Coins = 45;
    m_PopUp->OpenPanel();
    EXPECT_EQ(PopUp(), "xx... 30:00 +3 for 45 ad");

    m_Coins = 44;
    Click(m_PopUp->m_RefillButton_Currency);
    EXPECT_EQ(PopUp(), "xx... 30:00 +3 for 45! ad");
    m_Coins = 50;
    Click(m_PopUp->m_RefillButton_Currency);
    EXPECT_EQ(PopUp(), "xxxxx full");
    EXPECT_EQ(m_Coins, 5);

    KillAndReturnAfter(0);
    EXPECT_EQ(Counter(), "5 Full");
}

TEST_F(LivesTest, ThePopUpCountsAgainstTheRealMaximum) {
    m_Coins = 100;
    m_Lives->AddLifeSlots(2);
    KillAndReturnAfter(0);
    EXPECT_EQ(PopUp(), "xxxxx 30:00 +2 for 30 ad");
    Click(m_PopUp->m_RefillButton_Currency);
    EXPECT_EQ(m_Coins, 70);
    m_Lives->AddLifeSlots(1, true);
    EXPECT_EQ(Counter(), "8 Full");
}

TEST_F(LivesTest, AFreeRefillOrAWatchedAdGivesOneLife) {
    auto& ads = Kits::HandIn<FakeAdsLayer>();
    m_FreeRefills = 1;
    LoseLives(4);
    EXPECT_EQ(PopUp(), "x.... 30:00 +4 for 60! free 1");
    Click(m_PopUp->m_RefillButton_Free);
    Click(m_PopUp->m_RefillButton_RV);
    ads.CloseEarly();
    EXPECT_EQ(PopUp(), "xx... 30:00 +3 for 45! ad");
    Click(m_PopUp->m_RefillButton_RV);
    ads.WatchToTheEnd();
    EXPECT_EQ(m_Lives->Lives(), 3);
    EXPECT_EQ(m_FreeRefills, 0);
    EXPECT_THAT(ads.placements, ElementsAre("rv_refill_lives", "rv_refill_lives"));
}

// Each way ends with a life on its way while the lives fill up.
TEST_F(LivesTest, LivesNeverExceedTheMaximumByAnyWay) {
    const std::function<void()> ways[] = {
        [&] { KillAndReturnAfter(1'000'000); },
        [&] {
            m_FreeRefills = 1;
            m_Lives->FillLives();
            m_PopUp->OnClickFreeLivesButton();
            EXPECT_EQ(m_FreeRefills, 1) << "a refill was taken without its life";
        },
        [&] {
            auto& ads = Kits::HandIn<FakeAdsLayer>();
            m_FreeRefills = 0;
            // The pop-up learns of the refills with the lives.
            LoseLives(1);
            m_PopUp->OpenPanel();
            Click(m_PopUp->m_RefillButton_RV);
            ASSERT_THAT(ads.placements, ElementsAre("rv_refill_lives"));
            // The lives fill up by the clock while the ad plays.
            PassMinutes(120);
            Frames();
            ads.WatchToTheEnd();
        },
        [&] {
            m_Lives->AddLifeSlots(-3);
            m_Lives->GiveOneLife();
            m_Lives->GiveOneLife();
        },
    };
    for (const auto& way : ways) {
        LoseLives(std::min(m_Lives->Lives(), 2));
        way();
        EXPECT_EQ(m_Lives->Lives(), m_Lives->MaxLives());
        EXPECT_THAT(Counter(), testing::EndsWith(" Full"));
    }
    EXPECT_EQ(Counter(), "2 Full");
}

TEST_F(LivesTest, ANumberThatCannotBeIsHeldToOneThatCanWithAWarning) {
    const auto warnings = [this] {
        return std::ranges::count_if(
            m_Log.notes, [](const std::string& note) { return note.find("cannot") != std::string::npos; });
    };
    for (const double minutes : {0.0, -5.0, std::nan("")}) {
        m_Lives->MinutesToRecover = minutes;
        LoseLives(1);
        Frames(3);
        EXPECT_THAT(Counter(), StartsWith("4 29:59")) << minutes;
        m_Lives->FillLives();
    }
    // Held to a week. The player reads 7 days and 00 hours: a day or more is told as the days, a dot and as much of
    // "00:00:00" as fits in the eight characters that the counter has room for, as the lives' rules write it.
    m_Lives->MinutesToRecover = 1e12;
    LoseLives(1);
    EXPECT_EQ(Counter(), "4 7.00:00:");
    EXPECT_EQ(warnings(), 1) << "one warning for the field";

    Restart();
    Preferences::SetInt(StoredLives::MAX_LIVES_SAVEKEY, INT_MAX);
    Preferences::DeleteKey(StoredLives::LIVES_SAVEKEY);
    Start();
    EXPECT_EQ(Counter(), std::to_string(StoredLives::c_MostLives) + " Full");
    m_Lives->AddLifeSlots(INT_MAX);
    EXPECT_EQ(m_Lives->MaxLives(), StoredLives::c_MostLives);
    EXPECT_EQ(warnings(), 3);
}

TEST_F(LivesTest, TheCloseButtonRestsUntilThePopUpHasOpenedAgain) {
    for (int i = 0; i < 2; ++i) {
        m_PopUp->OpenPanel();
        Play(0.5);
        Click(m_PopUp->m_CloseButton);
        EXPECT_FALSE(CanClick(m_PopUp->m_CloseButton));
        Play(0.5);
        EXPECT_FALSE(m_PopUp->IsActive());
    }
}

// The counter has room for "01:30:00" and no more. Below an hour the player reads minutes and seconds, below a day
// hours, minutes and seconds, and from a day the days and a dot first, followed by as much of the hours, minutes
// and seconds as the eight characters leave: the lives' rules cut the day form there, so that a long countdown
// never grows wider, and the days, which matter most, always show.
TEST(CountdownText, TellsEveryLengthInAtMostEightCharacters) {
    struct Case {
        double seconds;
        const char* plain;
        const char* simple;
    };
    for (const auto& [seconds, plain, simple] : {
             Case{-0.02, "00:00", "00:00"},
             Case{1799.5, "29:59", "29:59"},
             Case{3599.9996, "01:00:00", "01:00:00"},
             Case{3600, "01:00:00", "01:00:00"},
             Case{5400, "01:30:00", ">2 hr"},
             Case{9000, "02:30:00", ">2 hr"},
             Case{93784.5, "1.02:03:", ">26 hr"},
             Case{100 * 3600 - 1, "4.03:59:", ">100 hr"},
             Case{100 * 3600, "4.04:00:", "4.04:00:"},
             Case{100 * 86400 - 1, "99.23:59", "99.23:59"},
             // 100 days, 2 hours and 30 minutes: the minutes keep only their tens.
             Case{100 * 86400 + 2.5 * 3600, "100.02:3", "100.02:3"},
             Case{1000 * 86400, "1000.00:", "1000.00:"},
             // The longest period that can be stored: 2^31 - 1 minutes.
             Case{2147483647.0 * 60, "1491308.", "1491308."},
             Case{1e300, "9999999.", "9999999."},
         }) {
        EXPECT_EQ(CountdownText(seconds, false), plain);
        EXPECT_EQ(CountdownText(seconds, true), simple);
    }
}

}  // namespace
