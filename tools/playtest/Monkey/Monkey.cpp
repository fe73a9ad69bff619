/*
 * Alternates fits of random input with purposeful play until the game clock reaches a given time.
 * PlayUntil runs HaveAFit, now and then RestAtHome, and then Pursue, which taps through WayOn's
 * buttons until the level is in view and the attempt it was handed reports success. An attempt
 * succeeds only on evidence from the board or the ledger's counts, never because input was sent.
 * m_Watch and m_Hands roll the same m_Dice by reference, so adding, dropping or reordering a roll
 * changes the whole game that a seed gives.
 */
#include "playtest/Monkey/Monkey.h"

#include <set>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Game/Pelloran/Core/PelloranGameManager.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/Session/VMRProjectDebugger.h"
#include "Game/ShooterGame/ShooterGameManager.h"
#include "playtest/Play/LevelPlay.h"

using namespace Velmora::Core;

namespace {

using State = GameManager::GameState;

// In seconds of game time.
constexpr double c_Patience = 15;
constexpr double c_Glance = 0.2;
constexpr double c_Rest = 6;
constexpr double c_BetweenRests = 90;

constexpr int c_LongestFit = 25;
// Scaled by the cube of a roll from m_Dice: a roll of 0.5 gives 0.7 * 0.125, about 0.09.
constexpr float c_HighestLeavingChance = 0.7f;
constexpr float c_BadLoserChance = 0.5f;
constexpr float c_MoodChance = 0.1f;
// Long enough for the board to settle and be checked.
constexpr float c_StaringChance = 0.3f;
// BoardWatch looks at the items only after more than 1.5 s of waiting for a move, so 4 s leaves
// time for the last move to play out first.
constexpr double c_Stare = 4;

// Of those on the screen, each is tried once in this order, and then the last again and again.
constexpr std::string_view c_WaysOn[] = {
    "PrivacyOkButton", "SettingsCloseButton", "LivesCloseButton", "BossSkippedOkButton", "BossQuestionOkButton",
    "NextButton",      "ReviveButton",        "ReviveAdButton",   "RetryButton",         "HomeTab",
    "PlayButton",
};

std::optional<OnScreen::SeenButton> WayOn(const std::set<std::string>& tried) {
    const std::vector<OnScreen::SeenButton> buttons = OnScreen::Buttons();
    std::optional<OnScreen::SeenButton> way;
    for (const std::string_view name : c_WaysOn) {
        const auto button = std::ranges::find(buttons, name, &OnScreen::SeenButton::name);
        if (button == buttons.end()) continue;
        // Set before the test below, so that when all have been tried the last one on the screen
        // is still returned. With NextButton and HomeTab showing and NextButton tried, the answer
        // is HomeTab, and it stays HomeTab once both are tried.
        way = *button;
        if (!tried.contains(way->name)) break;
    }
    return way;
}

}  // namespace

// m_Dice has to be declared before m_Watch and m_Hands, which are built with references to it.
Monkey::Monkey(HeadlessRun& run, RandomStream dice)
    : m_Dice(dice),
      m_Watch(run, m_Dice),
      m_Hands(m_Watch, m_Dice),
      m_IsBattle(run.Setup().scene == SceneKind::Battle),
      m_LeavingChance(c_HighestLeavingChance * std::pow(m_Dice.Value(), 3.0f)) {
    // Players do not have it, and a seed must give the same game in every build.
    m_Watch.Game().m_VMRProjectDebugger->Object().SetActive(false);
    // With full lives there would be no refill to tap.
    Velmora::UI::LivesManager& lives = *m_Watch.Game().m_UIManager->m_LivesManager;
    // Range leaves out its upper end for whole numbers, as TryShot's index relies on, so with five
    // lives this takes from none to four.
    for (int lost = m_Dice.Range(0, lives.MaxLives()); lost > 0; --lost) lives.ConsumeLife();
}

void Monkey::PlayUntil(double gameTime) {
    for (double nextRest = c_BetweenRests; Time::Now() < gameTime;) {
        HaveAFit();
        if (Time::Now() >= nextRest) {
            RestAtHome();
            // Counted from the end of the rest, so time spent finding the way Home does not
            // shorten the next stretch of play.
            nextRest = Time::Now() + c_BetweenRests;
        }
        if (Chance(c_MoodChance)) m_IsThinking = !m_IsThinking;
        Pursue("a move", m_IsBattle ? &Monkey::TryLink : &Monkey::TryShot);
    }
}

void Monkey::HaveAFit() {
    // Both rolls are made once per fit, so its temper holds for all of its acts.
    const bool isRestless = Chance(m_LeavingChance);
    const bool isBadLoser = Chance(c_BadLoserChance);
    // A fit may start at any moment of the move before it, or of the win or the loss that follows.
    m_Watch.PlayUpTo(9);
    for (int acts = m_Dice.Range(0, c_LongestFit); acts > 0; --acts) {
        // Read anew for each act, since the acts before it may have ended the level.
        const State state = m_Watch.Game().GetGameState();
        m_Hands.MakeMischief(isRestless || state == State::Win || (state == State::Fail && isBadLoser));
    }
    // Must come before the next Pursue, whose taps need the finger up, the focus back and a usable
    // window.
    m_Hands.CalmDown();
    if (Chance(c_StaringChance)) m_Watch.Play(c_Stare);
}

void Monkey::RestAtHome() {
    Pursue("the HUD's buttons and the way Home", &Monkey::TryHome);
    m_Watch.Play(c_Rest);
    // Reached only if Pursue got Home, as it throws otherwise.
    m_Census.Take();
}

// Each name tapped for the first time renews the deadline, and a repeated one does not. As
// c_WaysOn has eleven names, the wait is bounded at roughly 12 * 15 = 180 s of game time even if
// no button helps.
void Monkey::Pursue(std::string_view goal, bool (Monkey::*attempt)()) {
    std::set<std::string> tried;
    // Counting the revive buttons as tried passes them over for a later one such as RetryButton.
    // They are still tapped when nothing after them is showing, but then buy no time.
    if (Chance(0.5f)) tried = {"ReviveButton", "ReviveAdButton"};

    // A button that leads nowhere buys time only once.
    for (double deadline = Time::Now() + c_Patience; Time::Now() < deadline; m_Watch.Play(c_Glance)) {
        // While such a button can be tapped no attempt is made, because the level is not yet in
        // the clear.
        if (const auto way = WayOn(tried)) {
            m_Hands.Tap(way->name, way->middle);
            if (tried.insert(way->name).second) deadline = Time::Now() + c_Patience;
        } else if (m_Watch.Game().GetGameState() == State::Started && (this->*attempt)()) {
            return;
        }
    }
    throw Stuck(fmt::format("Stuck for {} s without {}; the screen says {}", c_Patience, goal,
                            fmt::join(OnScreen::Texts(), " | ")));
}

bool Monkey::TryLink() {
    if (!dynamic_cast<PelloranGameManager&>(m_Watch.Game()).CanMove()) return false;
    const BoardView board = BoardView::Look();
    // Looked up before the move, because a link begins at the commander's cell and a move that is
    // taken leads the commander away from it.
    const Ref<GridCell> start = GridManager::Instance()->Cells()[board.commander];
    m_Hands.Draw(m_IsThinking ? Planner()(board) : Casual(m_Dice.Bits())(board));
    m_Hands.Release();
    m_Watch.Play(c_Glance);
    return start && !GridManager::IsPlayer(*start);
}

bool Monkey::TryShot() {
    const auto& targets = dynamic_cast<ShooterGameManager&>(m_Watch.Game()).Targets();
    // An empty list has no index to roll.
    if (targets.empty()) return false;
    const SceneObject& target = *targets[static_cast<size_t>(m_Dice.Range(0, static_cast<int>(targets.size())))];
    const Vec2 point = Camera::Main()->WorldToScreen(target.Position());
    // Here the interface would take the tap instead of the target. Pursue tries again after a
    // glance, perhaps with another target.
    if (Canvas::HitTest(point)) return false;

    // Copied as a number, since Counts() returns a reference to a tally that goes on changing.
    const int hits = Counts().targetsHit;
    m_Hands.Tap(target.Name(), point);
    m_Watch.Play(2 * c_Glance);
    return Counts().targetsHit > hits;
}

bool Monkey::TryHome() {
    const auto home = OnScreen::FindButton("HomeButton");
    // Only Home is tapped, but all three must be within reach, so a HUD that has lost one of them
    // ends in Stuck.
    if (!home || !OnScreen::FindButton("RestartButton") || !OnScreen::FindButton("SettingsButton")) return false;
    const int homes = Counts().homes;
    m_Hands.Tap("HomeButton", *home);
    m_Watch.Play(c_Glance);
    return Counts().homes > homes;
}
