/*
 * Plays a level in turns: wait until the game is ready, touch, count the move, and look at the
 * state again. A battle asks the player function for a link and draws it cell by cell; the shooter
 * taps its targets in rotation. Both run between the same entry and the same wait for the result's
 * button, and both are held to a fixed number of moves.
 */
#include "playtest/Play/LevelPlay.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Render/Camera.h"
#include "Game/Pelloran/Core/GridManager.h"
#include "Game/Pelloran/Core/LinkManager.h"
#include "Game/Pelloran/Core/PelloranGameManager.h"
#include "Game/Pelloran/EnemySystem/SoldiersAttackManager.h"
#include "Game/ShooterGame/ShooterGameManager.h"
#include "playtest/OnScreen.h"

namespace {

using State = Velmora::Core::GameManager::GameState;

constexpr const char* c_AcceptBoss = "BossQuestionOkButton";

// In seconds: for the camera to arrive, for the last squads to slide in, and for a ball to strike.
constexpr double c_FirstLook = 1;
constexpr double c_LookBeforeMove = 0.3;
constexpr double c_LookAfterShot = 0.4;

// More than any level can need, so that one that never ends is a failure.
constexpr int c_MostMoves = 200;

State GameState() { return HeadlessRun::Game().GetGameState(); }

template <class Manager>
Manager& GameAs() {
    // The cast is to a reference, so a run with the other kind of game throws std::bad_cast.
    return dynamic_cast<Manager&>(HeadlessRun::Game());
}

Vec2 ScreenPointOf(const SceneObject& object) { return Camera::Main()->WorldToScreen(object.Position()); }

bool IsTurnOver() {
    // A win ends the turn at once, even with soldiers still on their way.
    if (GameState() == State::Win) return true;
    // Soldiers on their way may yet win a level that has been lost.
    return (GameState() == State::Fail || GameAs<PelloranGameManager>().CanMove()) &&
           SoldiersAttackManager::Instance()->SoldierCount() == 0;
}

void CountMove(LevelResult& result) {
    // The 200th move passes and the 201st throws.
    if (++result.moves > c_MostMoves) throw std::runtime_error("Stalled: the level does not end");
}

LevelResult PlayBattle(HeadlessRun& run, const Player& player) {
    LevelResult result;
    while (AwaitTurn(run)) {
        const Link link = player(BoardView::Look());
        if (link.size() < 2) throw std::runtime_error("Stalled: there is no move");
        DrawLink(run, link);
        run.Release();
        CountMove(result);
    }
    result.health = HeadlessRun::Game().m_UIManager->GetHealth();
    result.enemyHealth = EnemyManager::Instance()->GetEnemyCount();
    return result;
}

LevelResult PlayShooter(HeadlessRun& run) {
    LevelResult result;
    while (GameState() == State::Started) {
        ShootTarget(run, result.moves);
        CountMove(result);
    }
    return result;
}

}  // namespace

LevelResult PlayLevel(HeadlessRun& run, const Player& player) {
    EnterLevel(run);
    LevelResult result = run.Setup().scene == SceneKind::Battle ? PlayBattle(run, player) : PlayShooter(run);
    result.isWon = GameState() == State::Win;
    const char* wayOn = result.isWon ? "NextButton" : "RetryButton";
    run.Await("the result", [wayOn] { return OnScreen::FindButton(wayOn).has_value(); });
    return result;
}

void EnterLevel(HeadlessRun& run) {
    run.Await("the level", [] { return GameState() == State::Started || OnScreen::FindButton(c_AcceptBoss); });
    if (GameState() != State::Started) run.TapButton(c_AcceptBoss);
    const Vec2 middle = Vec2(run.Setup().screenSize) / 2.0f;
    // The state alone is not enough, as something on the canvas may still lie over the middle of
    // the screen: (540, 960) on one of 1080 by 1920.
    run.Await("a clear view", [middle] { return GameState() == State::Started && !Canvas::HitTest(middle); });
    run.Play(c_FirstLook);
}

bool AwaitTurn(HeadlessRun& run) {
    run.Await("the end of the move", IsTurnOver);
    run.Play(c_LookBeforeMove);
    // Read after the pause, so that a change during it counts.
    return GameState() == State::Started;
}

Vec2 ScreenPointOf(Vec2i cell) { return ScreenPointOf(GridManager::Instance()->Cells()[cell]->Object()); }

void DrawLink(Driver& driver, const Link& link) {
    driver.Press(ScreenPointOf(link.front()));
    for (const Vec2i cell : std::span(link).subspan(1)) driver.Drag(ScreenPointOf(cell));

    const GridCells& drawn = LinkManager::Instance()->Link();
    // Compared before the release that starts the move. Length and order both count: if the game
    // took three of four cells, this throws.
    if (!std::ranges::equal(drawn, link, {}, [](const auto& cell) { return cell->m_Index; })) {
        throw std::runtime_error(fmt::format("A finger through {} cells linked {}", link.size(), drawn.size()));
    }
}

// Taking the targets in turn gets past one that is covered, and to the one that a tutorial insists on.
void ShootTarget(HeadlessRun& run, int shotsSoFar) {
    const auto& targets = GameAs<ShooterGameManager>().Targets();
    // The sixth shot, with three targets listed, takes 5 % 3 = 2, the last one. With none listed
    // the divisor is 1 instead of 0, and at() throws std::out_of_range.
    run.Tap(ScreenPointOf(*targets.at(static_cast<size_t>(shotsSoFar) % std::max<size_t>(targets.size(), 1))));
    run.Play(c_LookAfterShot);
}
