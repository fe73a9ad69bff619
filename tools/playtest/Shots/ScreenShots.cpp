/*
 * Walks the game through its screens by tapping named buttons and photographing what opens.
 * ShootScreens surveys the levels, then sends the scenarios to levels of the kinds they need. A
 * scenario starts a run of its own, so steps build on one another inside it and not across
 * scenarios; PlayToTheEnd brings a level to the result whose screen is wanted.
 */
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/SDKs/AdManager.h"
#include "Kits/Kits.h"
#include "Kits/Local/AdCard.h"
#include "Kits/Local/LocalAdMediation.h"
#include "playtest/OnScreen.h"
#include "playtest/Play/LevelPlay.h"
#include "playtest/Shots/LevelSurvey.h"
#include "playtest/Shots/PhotoRun.h"
#include "playtest/Shots/Sets.h"

namespace {

// In seconds, for whatever a tap has opened to come to rest.
constexpr double c_Settling = 1;
constexpr int c_PlentyOfCoins = 1250;

void TapAndSnap(PhotoRun& run, std::string_view button, const std::string& name, double afterSeconds = c_Settling) {
    run.TapButton(button);
    run.Snap(name, afterSeconds);
}

// A link of two cells, the commander and the first cell that may follow, for levels that are to be
// lost. Throws when no cell can follow.
Link ShortestLink(const BoardView& board) { return {board.commander, board.NextCells({board.commander}).at(0)}; }

// The pictures that follow depend on the outcome: without the throw, a lost level could be saved
// under the name of a win screen.
void PlayToTheEnd(PhotoRun& run, const Player& player, bool isToWin) {
    if (PlayLevel(run, player).isWon != isToWin) {
        throw std::runtime_error(fmt::format("Level {} was not {}", run.Setup().level, isToWin ? "won" : "lost"));
    }
}

void FirstLaunch(Album& album) {
    PhotoRun run(album, SceneKind::Battle, 1);
    run.Snap("screen-title", 1.5);
    EnterLevel(run);
    run.Snap("screen-tutorial", 0.4);
    PlayToTheEnd(run, Planner(), true);
    run.Snap("screen-win-confetti", 0.4);
    // Counted from the picture before, so 3.4 seconds after PlayToTheEnd returned.
    run.Snap("screen-win", 3);
    TapAndSnap(run, "NextButton", "screen-coin-flight", 0.5);
}

void HudAndMenu(Album& album, int level) {
    // A copy, so the added coins do not reach the other scenarios.
    RunSetup setup = album.Setup(SceneKind::Battle, level);
    setup.coins = c_PlentyOfCoins;
    PhotoRun run(album, setup);
    EnterLevel(run);
    run.Snap("screen-hud");
    TapAndSnap(run, "SettingsButton", "screen-settings");
    TapAndSnap(run, "PrivacyButton", "screen-privacy");
    // What the two taps opened is closed again, the last opened first, before the way leads on to
    // HomeButton.
    run.TapButton("PrivacyOkButton");
    run.TapButton("SettingsCloseButton");

    TapAndSnap(run, "HomeButton", "screen-main-menu", 2 * c_Settling);
    TapAndSnap(run, "LeaderboardTab", "screen-leaderboard");
    run.TapButton("HomeTab");
    TapAndSnap(run, "LivesCounter", "screen-lives-full");

    // Nothing in the game takes a life.
    for (int i = 0; i < 2; ++i) HeadlessRun::Game().m_UIManager->m_LivesManager->ConsumeLife();
    // Nothing has been tapped since LivesCounter, so this is the same view with two lives taken.
    run.Snap("screen-lives-refill", c_Settling);
}

// The coin counter rises from its place in the menu to its place in a level, past the restart button's.
void LevelFromMenu(Album& album, int level) {
    PhotoRun run(album, SceneKind::Battle, level);
    EnterLevel(run);
    run.TapButton("HomeButton");
    // The menu gets two seconds to come to rest, as the next picture is to catch the counter 0.3
    // seconds into its way.
    run.Play(2 * c_Settling);
    TapAndSnap(run, "PlayButton", "screen-menu-to-level", 0.3);
}

void HardLevel(Album& album, int level) {
    RunSetup setup = album.Setup(SceneKind::Battle, level);
    setup.coins = c_PlentyOfCoins;
    PhotoRun run(album, setup);
    EnterLevel(run);
    run.Snap("screen-dusk");
    PlayToTheEnd(run, ShortestLink, false);
    run.Snap("screen-fail-with-coins", c_Settling);
    // The first time, the title covered the pop-up.
    TapAndSnap(run, "RetryButton", "screen-hard-level", 1.5);
}

void LossWithoutCoins(Album& album, int level) {
    PhotoRun run(album, SceneKind::Battle, level);
    // Plays on the coins of the album's own setup, where HardLevel sets 1250 for the same level.
    PlayToTheEnd(run, ShortestLink, false);
    run.Snap("screen-fail-without-coins", c_Settling);
    TapAndSnap(run, "ReviveAdButton", "screen-ad");
    // Holds whenever there is no card, so it would pass too early if the ad had not come up; the
    // second spent on the picture above goes first.
    run.Await("the end of the ad", [] { return !Scene::Find<AdCard>(); });
    run.Snap("screen-revived", c_Settling);

    // An ad that cannot be shown brings the game's toast.
    dynamic_cast<LocalAdMediation&>(Kits::Get<AdMediation>()).m_Showing = Answer::Fails;
    // The revived level is lost once more to bring the ad button back, now with the ad set to
    // fail.
    PlayToTheEnd(run, ShortestLink, false);
    run.TapButton("ReviveAdButton");
    // Waits for the text itself, however long the failure takes to show, and then 0.2 seconds more
    // for the picture.
    run.Await("the toast", [] { return OnScreen::Shows(Velmora::Core::AdManager::c_NotReadyMessage); });
    run.Snap("screen-toast", 0.2);
}

void BossLevel(Album& album, int level) {
    PhotoRun run(album, SceneKind::Battle, level);
    run.Await("the boss question", [] { return OnScreen::FindButton("BossQuestionOkButton").has_value(); });
    run.Snap("screen-boss-question", c_Settling);
    EnterLevel(run);
    run.Snap("screen-boss-skip", 3);
    TapAndSnap(run, "SkipButton", "screen-boss-skipped", 2 * c_Settling);
}

}  // namespace

void ShootScreens(Album& album) {
    const std::vector<LevelFacts> levels = SurveyBattle(album);
    // Looked up before the first picture, so a campaign without such a level throws early. Both
    // losing scenarios use it.
    const int hardLevel = FirstLevel(levels, [](const LevelFacts& level) { return level.isHard && !level.isBoss; });
    FirstLaunch(album);
    HudAndMenu(album, FirstLevel(levels, &LevelFacts::IsOrdinary));
    LevelFromMenu(album, FirstLevel(levels, &LevelFacts::IsOrdinary));
    HardLevel(album, hardLevel);
    LossWithoutCoins(album, hardLevel);
    BossLevel(album, FirstLevel(levels, &LevelFacts::isBoss));
}
