#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Pelloran/EnemySystem/SoldiersAttackManager.h"
#include "playtest/Bench/Benches.h"
#include "playtest/Bench/BulletCrowd.h"
#include "playtest/Bench/TimedRun.h"
#include "playtest/Bench/Timing.h"
#include "playtest/Play/LevelPlay.h"

namespace {

constexpr Vec2i c_Formation{20, 25};
constexpr float c_Spacing = 0.37f;
constexpr const char* c_Kinds[] = {"soldier_red", "soldier_green", "soldier_blue", "soldier_orange"};

// Three frames take as long as two physics steps.
constexpr int c_FramesPerRound = 3;
constexpr int c_StepsPerRound = 2;
constexpr int c_Rounds = 100;
// From the jump to the first blows.
constexpr double c_StormSeconds = 1.2;

// Around the middle of the board.
std::vector<Vec3> Formation() {
    std::vector<Vec3> places;
    for (int i = 0; i < c_Formation.x * c_Formation.y; ++i) {
        const Vec2 place = (Vec2(i % c_Formation.x, i / c_Formation.x) - Vec2(c_Formation - 1) / 2.0f) * c_Spacing;
        places.emplace_back(place.x, 0, place.y);
    }
    return places;
}

std::vector<Ref<AttackSoldier>> Muster() {
    std::vector<Ref<AttackSoldier>> soldiers;
    for (const Vec3 place : Formation()) {
        SceneObject& object =
            PoolScript::Instance()->GetPooledObject(c_Kinds[soldiers.size() % std::size(c_Kinds)]);
        object.SetPosition(place);
        soldiers.emplace_back(object.Require<AttackSoldier>());
    }
    return soldiers;
}

// They charge at a point and not at an enemy, who would use them up: so the crowd stays whole, and Bullet alone can
// be given the same one. The game's side is its whole frame but for the drawing.
void TimeCrowd(const RunSetup& setup, BenchReport& report) {
    HeadlessRun run(setup);
    EnterLevel(run);
    SceneObject& goal = SceneObject::Create("Goal");
    const auto soldiers = Muster();
    for (const auto& soldier : soldiers) {
        soldier->m_Rigidbody->SetKinematic(false);
        soldier->ChargeToEnemy(goal);
    }
    const AttackSoldier& first = *soldiers.front();
    BulletCrowd crowd(Formation(), first.m_Collider->WorldSolid().InnerRadius(), goal.Position(),
                      first.m_MoveSpeed);

    std::vector<double> game;
    std::vector<double> bullet;
    for (int round = 0; round < c_Rounds; ++round) {
        game.push_back(MillisecondsOf([&] { run.Frames(c_FramesPerRound); }) / c_StepsPerRound);
        bullet.push_back(MillisecondsOf([&] {
                             for (int step = 0; step < c_StepsPerRound; ++step) crowd.Step();
                         }) /
                         c_StepsPerRound);
    }
    report.Add("bullet_step_ms", Median(bullet));
    report.Add("siege_over_bullet", Median(game) / Median(bullet));
    report.CountErrorsOf(run);
}

void DrawStorm(const RunSetup& setup, BenchReport& report) {
    TimedRun run(setup);
    for (const auto& soldier : Muster()) SoldiersAttackManager::Instance()->AddNewAttackingSoldier(*soldier, 0);
    run.Play(c_StormSeconds);

    int most = 0;
    for (const FrameRecord& frame : run.TakeFrames()) most = std::max(most, frame.cost.drawCalls);
    report.Add("draw_calls_siege", most);
    report.CountErrorsOf(run);
}

}  // namespace

void BenchSiege(const RunSetup& setup, BenchReport& report) {
    TimeCrowd(setup, report);
    DrawStorm(setup, report);
}
