/*
 * Checks which journal lines the event manager causes in the publisher and secondary analytics
 * kits, and when. The publisher's start reports are held back until the mediation kit is up, while
 * the secondary kit hears at once. Table tests therefore wait for mediation first where that
 * matters, then run each report and compare its lines exactly. The other tests report before the
 * kit is up, to pin down the level cap, the shared wait and the order in which held reports are
 * let go.
 */
#include "Game/SDKs/AdSettings.h"
#include "Game/SDKs/SDKEventManager.h"
#include "Support/JournalReader.h"
#include "Support/RuntimeTest.h"

using namespace Velmora::Core;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SDKEventManagerTest : public RuntimeTest {
protected:
    struct Case {
        Callback report;
        JournalReader::Lines lines;
    };

    // Plays time until the kit is up. A failed ASSERT leaves just this helper, so the calling test
    // would still run on.
    void WaitForMediation() {
        ASSERT_TRUE(PlayUntil([&] { return m_Mediation.IsInitialized(); }));
    }

    // The journal is taken after each report, so lines cannot spill over into the next case. The
    // comparison is exact and ordered: an extra line fails, and an empty list demands silence.
    void Expect(std::initializer_list<Case> cases) {
        for (const auto& [report, lines] : cases) {
            report();
            EXPECT_EQ(m_Journal.Take(), lines);
        }
    }

    AdMediation& m_Mediation = Kits::Get<AdMediation>();
    SDKEventManager& m_Events = Make<SDKEventManager>();
    JournalReader m_Journal;
};

// The level reports take level, time in the app, currency, attempt and the tutorial flag. The
// currency reaches the publisher as a score, except on a start, and the secondary kit gets it for
// a start and a completion. Level 300 is the highest that these reports let through, whereas
// ReviveUsed and PowerUpUsed still report level 400.
TEST_F(SDKEventManagerTest, ReportsEachGameEventToBothKits) {
    WaitForMediation();
    // A skipped boss level and a skipped ordinary level must read the same in both kits.
    const JournalReader::Lines skipped{"publisher level_abandoned level=7 attempt=2 name=Level type=Level",
                                       "secondary LevelSkipped parameters=LevelNum=7;TimeInApp=60;"};
    // Some reports go to the publisher alone: the currency balance, a mission's start and the
    // experiment bucket, which is dropped altogether when the experiment has no name. Tutorial
    // steps below 10 get a zero put in front so that names sort in order: 9 becomes 09, 10 stays
    // 10, and -1 becomes 0-1 because the zero goes before the sign.
    Expect({
        {[&] { m_Events.LevelStarted(300, 60, 45, 2, true); },
         {"publisher mission_started tutorial=true type=level name=level id=300 attempt=2",
          "secondary LevelStart parameters=LevelNum=300;Currency=45;TimeInApp=60;"}},
        {[&] { m_Events.LevelCompleted(7, 60, 45, 2, false); },
         {"publisher mission_completed tutorial=false type=level name=level id=7 score=45 attempt=2",
          "secondary LevelComplete parameters=LevelNum=7;Currency=45;TimeInApp=60;"}},
        {[&] { m_Events.LevelFailed(7, 60, 45, 2, false); },
         {"publisher mission_failed tutorial=false type=level name=level id=7 score=45 attempt=2",
          "secondary LevelFail parameters=LevelNum=7;TimeInApp=60;"}},
        {[&] { m_Events.LevelStep(7, 60, 45, 2, false); },
         {"publisher mission_step tutorial=false type=level name=revive id=7 score=45 attempt=2",
          "secondary LevelRevive parameters=LevelNum=7;TimeInApp=60;"}},
        {[&] { m_Events.LevelRestarted(7, 60, 45, 2, false); },
         {"publisher mission_abandoned tutorial=false type=level name=level id=7 score=45 attempt=2",
          "secondary LevelRestart parameters=LevelNum=7;TimeInApp=60;"}},
        {[&] { m_Events.BossLevelSkipped(7, 60, 2); }, skipped},
        {[&] { m_Events.LevelSkipped(7, 60, 2); }, skipped},
        {[&] { m_Events.ReviveUsed(400, 2, "extra_slots"); },
         {"publisher power_up_used id=400 type=level attempt=2 name=revive_extra_slots",
          "secondary LevelReviveUsed parameters=LevelNum=400;AttemptNumber=2;ReviveType=extra_slots;"}},
        {[&] { m_Events.PowerUpUsed("box", 2, 400); },
         {"publisher power_up_used id=400 type=power_up attempt=2 name=box",
          "secondary PowerUpUsed parameters=PowerUpName=box;Level=400;"}},
        {[&] { m_Events.SetSoftCurrencyData(45); }, {"publisher soft_currency balance=45"}},
        {[&] { m_Events.MissionStarted(3, "raid"); },
         {"publisher mission_started tutorial=false type=mission name=raid id=3 attempt=1"}},
        {[&] { m_Events.MissionCompleted(3, "raid"); },
         {"publisher mission_step tutorial=false type=mission_completed name=raid id=3 score=1",
          "secondary MissionCompleted parameters=MissionNum=3;MissionName=raid;"}},
        {[&] { m_Events.MissionClaimed(7, 3, 60, "raid"); },
         {"publisher mission_step tutorial=false type=mission_claimed_7 name=raid id=3 score=1",
          "secondary MissionClaimed parameters=Level=7;MissionNum=3;TimeInApp=60;"}},
        {[&] { m_Events.TutorialStep(9, "aim"); },
         {"publisher level_started level=1 attempt=1 type=tutorial name=09_aim tutorial=true",
          "secondary TutorialStep parameters=step=09_aim;"}},
        {[&] { m_Events.TutorialStep(10, "win"); },
         {"publisher level_started level=1 attempt=1 type=tutorial name=10_win tutorial=true",
          "secondary TutorialStep parameters=step=10_win;"}},
        {[&] { m_Events.TutorialStep(-1, "skip"); },
         {"publisher level_started level=1 attempt=1 type=tutorial name=0-1_skip tutorial=true",
          "secondary TutorialStep parameters=step=0-1_skip;"}},
        {[&] { m_Events.UIInteraction("shop", SDKEventManager::UIAction::close); },
         {"publisher ui_interaction action=close name=shop",
          "secondary UIinteraction parameters=UIName=shop;UIAction=close;"}},
        {[&] { m_Events.SetupFirebaseExperimentBucket("pace", "b"); },
         {"publisher cohort experiment=pace cohort=b"}},
        {[&] { m_Events.SetupFirebaseExperimentBucket("", "b"); }, {}},
    });
}

// 301 is the first level above the cap. The five reports share one signature and can be called
// through member pointers, while the boss skip takes fewer arguments and needs its own call.
TEST_F(SDKEventManagerTest, LevelsAboveTheCapAreNotReported) {
    for (auto report :
         {&SDKEventManager::LevelStarted, &SDKEventManager::LevelCompleted, &SDKEventManager::LevelFailed,
          &SDKEventManager::LevelStep, &SDKEventManager::LevelRestarted}) {
        (m_Events.*report)(301, 0, 0, 1, false);
    }
    m_Events.BossLevelSkipped(301, 0, 1);
    // Publisher reports may be held until mediation starts, so an empty journal proves something
    // only after the wait. The extra frame gives held reports their chance to come out.
    WaitForMediation();
    Frames();
    EXPECT_THAT(m_Journal.Take(), IsEmpty());
}

// Three reports are made before the kit is up: a level, a mission and a tutorial step. The journal
// then holds two secondary lines, as a mission's start has none.
TEST_F(SDKEventManagerTest, ThePublishersStartReportsWaitForTheMediationKit) {
    using testing::StartsWith;
    m_Events.LevelStarted(1, 0, 0, 1, true);
    // Counted after the first report, so the wait it began is included. The two later reports must
    // join that wait and not start sequences of their own.
    const size_t sequences = Scene::Current().Sequences().Count();
    m_Events.MissionStarted(1, "raid");
    m_Events.TutorialStep(10, "drag");
    Frames(5);
    EXPECT_EQ(Scene::Current().Sequences().Count(), sequences) << "they share one wait, which may never end";
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre(StartsWith("secondary LevelStart"), "secondary TutorialStep parameters=step=10_drag;"));
    // A report made once the kit has started goes out at once, ahead of those that still wait.
    m_Mediation.OnInitialized.Subscribe(&m_Events, [&](auto&&) { m_Events.LevelStarted(2, 0, 0, 1, false); });
    WaitForMediation();
    Frames();
    // The first two lines belong to level 2, reported from inside the event. The three held
    // reports follow in the order they were made: level 1, the mission, the tutorial step.
    EXPECT_THAT(m_Journal.Take(), ElementsAre(StartsWith("publisher mission_started tutorial=false type=level"),
                                              StartsWith("secondary LevelStart parameters=LevelNum=2;"),
                                              StartsWith("publisher mission_started tutorial=true"),
                                              StartsWith("publisher mission_started tutorial=false type=mission"),
                                              StartsWith("publisher level_started")));
}

// The ad unit's id decides the wording, and some formats are left out: clicks and hiding are
// reported for rewarded ads alone.
TEST_F(SDKEventManagerTest, AdEventsAreReportedByTheFormatOfTheirAdUnit) {
    const AdInfo info{"p", "n"};
    // Turns a report on one unit into a callback that runs it for each configured unit and then
    // for an empty id, which matches none of them. The report is captured by value because the
    // callback runs after this call has returned.
    const auto forEachUnit = [](auto report) {
        return [report] {
            for (const std::string& unit : AdSettings::AdUnitIDs()) report(unit);
            report("");
        };
    };
    // A failed load knows neither network nor placement, so fixed words stand in for them. The
    // empty id adds no line to the first four cases. A collected reward ignores the id, so the
    // three units and the empty one give four equal lines.
    Expect({
        {forEachUnit([&](auto unit) { m_Events.OnAdLoadFail(unit, {9}); }),
         {"publisher interstitial_load_failed network=no_network reason=9",
          "publisher rewarded_load_failed network=no_network reason=9 placement=no_placement",
          "publisher banner_load_failed network=no_network reason=9"}},
        {forEachUnit([&](auto unit) { m_Events.OnAdDisplayed(unit, info); }),
         {"publisher interstitial_started placement=p network=n",
          "publisher rewarded_started placement=p network=n", "publisher banner_shown placement=p network=n"}},
        {forEachUnit([&](auto unit) { m_Events.OnAdClicked(unit, info); }),
         {"publisher rewarded_clicked placement=p network=n"}},
        {forEachUnit([&](auto unit) { m_Events.OnAdHidden(unit, info); }),
         {"publisher rewarded_ended placement=p network=n"}},
        {forEachUnit([&](auto unit) { m_Events.OnReceivedReward(unit, {}, info); }),
         JournalReader::Lines(4, "publisher rewarded_collected placement=p")},
    });
}

}  // namespace
