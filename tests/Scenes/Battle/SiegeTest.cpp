/*
 * Follows the soldiers, the archer and the castle through the battle that a move sets off: who is
 * targeted, what each hit costs, how a win ends it and what goes on once the castle alone has
 * fallen. Tests start a level with chosen foot soldiers and often fell the castle directly, at a
 * chosen moment of the move. The level is won when castle and foot soldiers are both down, so a
 * foot soldier left standing keeps the game going. The later tests check the health badges and the
 * labels that must keep clear of them.
 */
#include "BattleFixture.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Game/Effects/RisingTextUIFX.h"
#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"
#include "Game/Pelloran/EnemySystem/Enemy_Soldier.h"
#include "Scenes/Effects/GivesWay.h"
#include "Scenes/Effects/Legible.h"
#include "Support/SoundLog.h"

namespace {

class SiegeTest : public BattleFixture {
protected:
    // Looks the castle up at each call, so that a test which begins several levels does not hold
    // on to the castle of an earlier one. The level must have one.
    static Enemy_Castle& Castle() { return *Ref<Enemy_Castle>(Scene::Find<Enemy_Castle>()); }

    // Fells the castle with one hit whatever its health, and leaves the foot soldiers as they are.
    static void TopplePastTheGuards() {
        Castle().m_Health = 1;
        Castle().GetHit();
    }
};

}  // namespace

TEST_F(SiegeTest, TheNearestFootSoldierIsTheTargetDownToTheLastAndTheCastleComesAfter) {
    const auto targetFrom = [](Vec3 point) { return EnemyManager::Instance()->GetEnemyTarget(point); };
    for (const char* healths : {"[1]", "[1, 1]", "[1, 1, 1, 1, 1]"}) {
        SCOPED_TRACE(healths);
        Begin({"C r"}, fmt::format(R"({{"footSoldiers": {}}})", healths));
        // A copy, since it is compared again after the castle has fallen.
        const Vec3 gate = Castle().Object().Position();
        // Beside the castle's gate, nearer to it than to any guard, and nearer to one guard than to another.
        const Vec3 beside = gate + c_Right * 0.13f - c_Forward * 0.07f;
        auto standing = Scene::FindAll<Enemy_Soldier>();
        while (!standing.empty()) {
            SCOPED_TRACE(fmt::format("{} standing", standing.size()));
            // From a point just beside any guard, that guard must be the target, however many of
            // the others are down.
            for (const auto& guard : standing)
                EXPECT_EQ(targetFrom(guard->Object().Position() + c_Right * 0.1f), &guard->Object());
            const auto nearest = std::ranges::min_element(standing, {}, [&](const Ref<Enemy_Soldier>& guard) {
                return glm::distance(beside, guard->Object().Position());
            });
            // The castle is nearer to this point than any guard is, so this fails if distance
            // alone decides between them.
            EXPECT_EQ(targetFrom(beside), &(*nearest)->Object());
            (*nearest)->GetHit();
            // Each guard has one health, so the hit felled him. The list must shrink with the
            // guards for the next round to expect the right one.
            standing.erase(nearest);
        }
        EXPECT_EQ(targetFrom(beside), &Castle().Object());
        TopplePastTheGuards();
        // With no enemy left there is still a target, and it lies at the gate, so soldiers under
        // way have somewhere to run.
        EXPECT_EQ(targetFrom(c_Zero)->Position(), gate);
    }
}

TEST_F(SiegeTest, EverySoldierOfACrowdCostsExactlyOnePoint) {
    Begin({"r r r r r r", "r r r r r r", "r r r r r r", "C r r r x5 x5", "r r r r r r"},
          R"({"footSoldiers": [1, 1, 1, 1, 1, 1, 1, 1, 9, 9]})");
    const int before = EnemyHealth();
    // The link gathers eleven squads and then passes both gates: 11 * 5 * 5 = 275 soldiers.
    PlayMove("a2 a1 d1 d2 b2 b3 e3 e2 f2");
    ASSERT_EQ(Links().GetCollectedCount(), 275);
    ASSERT_TRUE(PlayUntil([] { return Soldiers() == 0; }, 10));
    // The foot soldiers hold 8 * 1 + 2 * 9 = 26 points, so 249 soldiers are left for the castle.
    // Many run at a guard who has one point, and those who come too late must not be wasted on
    // him.
    EXPECT_EQ(before - EnemyHealth(), 275);
    EXPECT_EQ(Castle().m_HealthText->GetText(), std::to_string(EnemyHealth()));
}

TEST_F(SiegeTest, ASoldierThatTouchesTwoEnemiesAtOnceCostsOnePoint) {
    Begin({"C r"}, R"({"footSoldiers": [5, 5]})");
    const auto guards = Scene::FindAll<Enemy_Soldier>();
    // Puts both guards on one spot, so that the single soldier touches them in the same step.
    guards[1]->Object().SetPosition(guards[0]->Object().Position());
    PlayMove("a1 b1");
    // Foot soldiers count towards the enemy's health: 10 points between them, less one.
    EXPECT_EQ(EnemyHealth(), c_CastleHealth + 9);
}

TEST_F(SiegeTest, ASoldierWhoReachesAFootSoldierAsHeFallsChargesOn) {
    Begin({"C r r"}, R"({"footSoldiers": [1, 1]})");
    Link("a1 c1");
    // Waits until both soldiers are out and charging, so that the hits raised below reach two who
    // can still strike.
    ASSERT_TRUE(PlayUntil([] {
        const auto soldiers = Scene::FindAll<AttackSoldier>();
        return soldiers.size() == 2 && std::ranges::all_of(soldiers, &AttackSoldier::IsCharging);
    }));
    // Both touch the same one in one step.
    Enemy& guard = *Scene::FindAll<Enemy_Soldier>().front();
    for (const auto& soldier : Scene::FindAll<AttackSoldier>())
        AttackSoldier::OnSoldierHitEnemy.Raise(*soldier, guard);
    // The first soldier is spent on the guard's only point. The second finds him fallen and must
    // survive the touch.
    EXPECT_EQ(Soldiers(), 1u);
    Play(9);
    EXPECT_EQ(EnemyHealth(), c_CastleHealth) << "the second takes the other foot soldier";
}

TEST_F(SiegeTest, AWinStopsTheArcherAndEveryoneCheers) {
    Begin({"C r x20"}, R"({"castle": {"health": 2}})");
    SoundLog sounds;
    Link("a1 c1");
    WaitFor(State::Win);
    Play(2.5);

    EXPECT_EQ(std::ranges::count(sounds.TakeNames(), "CastleExplosion"), 1);
    EXPECT_EQ(Interface().GetHealth(), c_Health);
    EXPECT_EQ(CommanderPose(), "Taunt");
    // The link makes 1 * 20 soldiers and the castle takes two of them.
    EXPECT_EQ(Soldiers(), 18u);
    for (const auto& soldier : Scene::FindAll<AttackSoldier>()) {
        EXPECT_EQ(soldier->m_Animator->State(), "Cheer");
        // They cheer on the ground, so nobody was stopped in the middle of a leap.
        EXPECT_NEAR(soldier->Object().Position().y, Castle().Object().Position().y, 0.1f);
    }
}

TEST_F(SiegeTest, TheArrowArcsOntoTheCommanderAndTheArcherTurnsBack) {
    Begin({"C r r r"});
    const EnemyArcher& archer = *EnemyArcher::Instance();
    Link("a1 d1");
    ASSERT_TRUE(PlayUntil(IsArrowInFlight));
    // This reference is still used after the hit. That works because a spent arrow is switched off
    // and kept, not destroyed.
    const SceneObject& arrow = Scene::Find<Arrow>()->Object();
    const Vec3 target = Cell("d1").Object().Position() + c_Up;
    // The top of the arc is measured from halfway between the heights of the two ends. The start
    // is read once the arrow is already in flight, hence the loose tolerance further down.
    const float peak = (arrow.Position().y + target.y) / 2 + archer.m_ArrowHeight;
    const auto facing = [&] { return archer.Object().Rotation() * c_Forward; };
    EXPECT_GT(facing().x, 0.05f);

    float highest = 0;
    ASSERT_TRUE(PlayUntil([&] {
        // The condition is also the sampler: it keeps the greatest height seen until the commander
        // loses his point.
        highest = std::max(highest, arrow.Position().y);
        return Interface().GetHealth() < c_Health;
    }));
    EXPECT_NEAR(highest, peak, 0.3f);
    EXPECT_LT(glm::distance(arrow.Position(), target), 0.01f);
    EXPECT_FALSE(arrow.IsActive());
    Play(1);
    // Facing straight along negative z again, as before he aimed.
    EXPECT_NEAR(facing().z, -1, 1e-4f);
}

TEST_F(SiegeTest, TheFallenCastleBurstsAndItsPiecesShrinkAway) {
    Begin({"C r"}, R"({"footSoldiers": [1]})");
    // The distances of the pieces from the castle's middle, added up. Height is left out, so
    // pieces that merely drop do not count as a burst.
    const auto spread = [] {
        float sum = 0;
        for (const auto& piece : Castle().m_CastleFractures) {
            const Vec3 away = piece->Object().Position() - Castle().Object().Position();
            sum += std::hypot(away.x, away.z);
        }
        return sum;
    };
    const float standing = spread();
    TopplePastTheGuards();
    Play(1);
    EXPECT_FALSE(Castle().m_DefaultModel->IsActive() || Castle().m_Archer->IsRunning());
    EXPECT_EQ(Castle().m_HealthText->Object().LocalScale(), c_Zero);
    EXPECT_GT(spread(), 1.2f * standing);

    // One second has been played already, so this goes past the whole life of the debris.
    Play(Castle().m_DebrisDuration + 1.1);
    EXPECT_FALSE(Scene::Find<CastleFracture>());
}

TEST_F(SiegeTest, AfterAWinAtAnyMomentOfAMoveNoArrowTakesAPoint) {
    for (const auto& [moment, hasCome] : MomentsOfAMove()) {
        SCOPED_TRACE(moment);
        Begin({"C r r r r"});
        Link("a1 e1");
        ASSERT_TRUE(PlayUntil(hasCome));
        // No foot soldiers here, so the castle's fall wins the level at once, without a frame in
        // between.
        TopplePastTheGuards();
        ASSERT_EQ(Game().GetGameState(), State::Win);
        EXPECT_FALSE(Scene::Find<Arrow>()) << "an arrow is taken out of the air at once";
        // Long enough for a shot that was only delayed to be fired and to land.
        Play(6);
        EXPECT_EQ(Interface().GetHealth(), c_Health);
        EXPECT_FALSE(Scene::Find<Arrow>());
    }
}

TEST_F(SiegeTest, MovesStillEndOnceTheCastleHasFallen) {
    for (const auto& [moment, hasCome] : MomentsOfAMove()) {
        SCOPED_TRACE(moment);
        // Nine health outlasts the one soldier that each of the two moves sends, so the level is
        // not won before the test ends.
        Begin({"C r"}, R"({"footSoldiers": [9]})");
        Link("a1 b1");
        ASSERT_TRUE(PlayUntil(hasCome));
        // The listed moment must lie inside the move, or the wait for the next turn would prove
        // nothing.
        ASSERT_FALSE(Game().CanMove());
        TopplePastTheGuards();
        AwaitTurn();
        PlayMove("b1 a1");
        Play(2);
        // Each move still costs its point, although the castle has fallen.
        EXPECT_EQ(Interface().GetHealth(), c_Health - 2);
        EXPECT_FALSE(Scene::Find<Arrow>());
    }
}

TEST_F(SiegeTest, SoldiersRunThroughTheRuinsToWhoeverIsLeft) {
    Begin({"C r r r"}, R"({"footSoldiers": [3]})");
    // Three soldiers against three health: the win needs all of them, so not one may be spent on
    // the ruins.
    Scene::Find<Enemy_Soldier>()->Object().SetPosition(Castle().Object().Position() + c_Forward * 1.5f);
    TopplePastTheGuards();
    Link("a1 d1");
    WaitFor(State::Win);
    EXPECT_EQ(Castle().GetHealth(), 0);
}

TEST_F(SiegeTest, EveryFootSoldierShowsHisHealthOnABadgeClearOfTheOthers) {
    for (const char* healths : {"[1, 2, 1]", "[4, 6, 8, 8, 6, 4]", "[1, 2, 2, 3, 5, 5, 3, 2, 2, 1]"}) {
        SCOPED_TRACE(healths);
        Begin({"C r"}, fmt::format(R"({{"footSoldiers": {}}})", healths));
        std::vector<Disc> badges;
        for (const auto& guard : Scene::FindAll<Enemy_Soldier>()) {
            const auto tag = guard->Object().Get<HealthTag>();
            if (!tag) {
                // Reported without ending the test, so the remaining guards are still checked.
                ADD_FAILURE() << "a foot soldier of " << guard->GetHealth() << " shows no health";
                continue;
            }
            EXPECT_EQ(tag->m_Label->GetText(), std::to_string(guard->GetHealth()));
            badges.push_back(BadgeOf(*tag));
        }
        // A third of a badge apart, or they run together.
        constexpr float c_Gap = 1 + 1 / 3.0f;
        for (size_t i = 0; i < badges.size(); ++i) {
            for (size_t j = i + 1; j < badges.size(); ++j) {
                // With two badges of radius 3 the centres must be more than 6 * 4/3 = 8 apart,
                // which leaves 2 between the rims, a third of a badge's width.
                EXPECT_GT(glm::distance(badges[i].centre, badges[j].centre),
                          (badges[i].radius + badges[j].radius) * c_Gap)
                    << "badges " << i << " and " << j;
            }
        }
    }
}

TEST_F(SiegeTest, EveryBadgeShowsItsFootSoldiersHealthAfterHits) {
    // The guards in the order that they stand in the level, each hit as often as his index is named; or a link
    // whose soldiers all charge the one guard.
    const struct {
        const char* healths;
        std::vector<size_t> hits;
        const char* link;
        const char* badges;
    } cases[] = {
        {"[3, 5, 2]", {0}, "", "2 5 2"},
        {"[3, 5, 2]", {1, 1, 2, 1}, "", "3 2 1"},
        {"[3, 5, 2]", {0, 2, 2, 0}, "", "1 5"},  // the fallen take their badges with them
        {"[5]", {}, "a1 d1", "2"},
    };
    for (const auto& [healths, hits, link, badges] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", healths, badges));
        Begin({"C r r r"}, fmt::format(R"({{"footSoldiers": {}}})", healths));
        // Taken before any hit, so the indices keep their meaning when a guard falls. The badges
        // are read from a fresh list below, where the fallen are missing.
        const auto guards = Scene::FindAll<Enemy_Soldier>();
        for (const size_t guard : hits) guards.at(guard)->GetHit();
        if (*link) {
            PlayMove(link);
            // The last case sends three soldiers at five health, and its badge is right only after
            // the last of them has struck.
            ASSERT_TRUE(PlayUntil([] { return Soldiers() == 0; }, 10));
        }
        Frames();

        std::vector<std::string> shown;
        for (const auto& guard : Scene::FindAll<Enemy_Soldier>()) {
            const auto tag = guard->Object().Get<HealthTag>();
            ASSERT_TRUE(tag);
            shown.push_back(tag->m_Label->GetText());
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(shown, " ")), badges);
    }
}

// The labels that rise from the gates give way to the foot soldiers' health badges; how they do is GivesWay's own.
TEST_F(SiegeTest, TheGatesLabelsGiveWayToTheFootSoldiersHealth) {
    Begin({"x3 +2 x2 +1 x3", "r  r  r  r  r", "r  r  r  r  r", "r  r  r  r  r", "r  r  r  r  r", "r  r  r  r  r",
           "r  r  C  r  r"},
          R"({"castle": null, "archer": "tower", "footSoldiers": [4, 6, 8, 8, 6, 4]})");
    for (const auto& tag : Scene::FindAll<HealthTag>()) {
        const Disc badge = BadgeOf(*tag);
        // A box of no size at the middle of the badge: something that must stay legible has to be
        // registered right there.
        EXPECT_TRUE(Legible::AnyWithin({badge.centre, badge.centre})) << tag->m_Label->GetText();
    }
    // Climbs the middle to c5, crosses to a7 and then runs along the top row through all five
    // gates.
    Link("c1 c2 c3 c4 c5 b6 a7 b7 c7 d7 e7");
    ASSERT_TRUE(PlayUntil([] { return !Scene::FindAll<RisingTextUIFX>().empty(); }, 5));
    for (const auto& label : Scene::FindAll<RisingTextUIFX>()) {
        const auto way = label->Object().Get<GivesWay>();
        ASSERT_TRUE(way);
        // Giving way must act on the label's own text and fade group, or it would move or dim
        // something else.
        EXPECT_EQ(way->m_Text.Get(), label->m_Text.Get());
        EXPECT_EQ(way->m_Group.Get(), label->Object().Get<CanvasGroup>());
    }
}
