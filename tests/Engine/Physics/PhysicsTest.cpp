/*
 * Drops, throws and places bodies in a running world, casts rays at colliders, and checks where
 * things end up and which contacts are reported. The fixture's blocks and balls carry a Probe,
 * which records contacts and the position at each physics step, so that a test can look back at
 * them after Play. Drifting takes gravity off a ball, so that its path follows from its velocity.
 * Tests that call Restart build their objects after it, since each round needs a fresh world.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/RuntimeTest.h"

namespace {

struct Probe : Component {
    void OnContact(const Contact& contact) override {
        contacts.push_back(contact);
        // Runs after the contact is stored, so a callback that switches the object off still
        // leaves that contact counted.
        if (onContact) onContact();
    }
    void OnPhysicsStep() override { stepPositions.push_back(Object().Position()); }

    std::vector<Contact> contacts;
    std::vector<Vec3> stepPositions;
    Callback onContact;
};

class PhysicsTest : public RuntimeTest {
protected:
    static SceneObject& Block(Vec3 position, Vec3 size = c_One) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetPosition(position);
        block.Add<BoxCollider>(size);
        block.Add<Probe>();
        return block;
    }
    // Its top is at y = 0.
    static SceneObject& Floor() { return Block({0, -0.5f, 0}, {40, 1, 40}); }
    static SceneObject& Ball(Vec3 position, float radius = 0.5f) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetPosition(position);
        ball.Add<SphereCollider>(radius);
        ball.Add<RigidBody>();
        ball.Add<Probe>();
        return ball;
    }
    static RigidBody& Drifting(SceneObject& ball, Vec3 velocity) {
        auto& body = ball.Require<RigidBody>();
        body.m_UsesGravity = false;
        body.SetVelocity(velocity);
        return body;
    }
    static std::vector<Contact>& ContactsOf(SceneObject& object) { return object.Require<Probe>().contacts; }
};

TEST_F(PhysicsTest, ARayFindsTheNearestRunningColliderOnItsLayersWhereItStandsNow) {
    // No frame runs in this test, so each ray must take the colliders from their transforms as
    // they are at the call.
    SceneObject& far = Block({0, 0, 10}, {1, 1, 4});
    SceneObject& near = Ball({0, 0, 5});
    near.SetLayer(3);
    near.Require<Collider>().m_IsTouchTarget = true;
    const auto distance = [](Ray ray = {}, float reach = 100, LayerMask layers = c_AllLayers) {
        // A miss reads as -1, so that it can be compared like a distance.
        return Physics::Raycast(ray, reach, layers).value_or(RayHit{.distance = -1}).distance;
    };

    // The ball's near side is at 5 - 0.5. The direction's length of 7 must not scale the distance.
    EXPECT_FLOAT_EQ(distance({c_Zero, {0, 0, 7}}), 4.5f);
    EXPECT_FLOAT_EQ(distance({}, 4), -1);
    // Layer 0 leaves out the ball on layer 3, and the block, 4 deep around z = 10, begins at 8.
    EXPECT_FLOAT_EQ(distance({}, 100, MaskOf(0)), 8);
    EXPECT_FLOAT_EQ(distance({{0, 0, 5}}), 3) << "from inside the ball";
    EXPECT_FLOAT_EQ(distance({{0.6f, 0, 0}}), -1);

    near.SetLocalScale(2);
    near.Require<Collider>().m_Center = {0, 0, 1};
    // The scale applies to the collider's centre and radius alike: 5 + 2 * 1 - 2 * 0.5 = 6.
    EXPECT_FLOAT_EQ(distance(), 6);
    near.SetLocalScale(0);
    far.SetRotation(Euler(0, 90, 0));
    // A ball scaled to 0 is not hit, and the turned block shows its side that is 1 deep: 10 - 0.5.
    EXPECT_NEAR(distance(), 9.5f, 1e-4f);
    far.SetActive(false);
    EXPECT_FLOAT_EQ(distance(), -1);
}

TEST_F(PhysicsTest, AContactIsReportedOnceToBothUntilTheyPart) {
    SceneObject& floor = Floor();
    SceneObject& ball = Ball({2, 1, 0});
    Play(1);
    // A change of layer while the two touch must not count as a new contact.
    floor.SetLayer(4);
    Play(4);
    ASSERT_EQ(ContactsOf(ball).size(), 1u);
    ASSERT_EQ(ContactsOf(floor).size(), 1u);
    EXPECT_EQ(&ContactsOf(ball)[0].other->Object(), &floor);
    EXPECT_EQ(&ContactsOf(floor)[0].other->Object(), &ball);
    EXPECT_LT(glm::distance(ContactsOf(ball)[0].point, Vec3(2, 0, 0)), 0.1f);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);

    // Thrown upwards, the ball parts from the floor and lands again, which makes the second
    // contact.
    ball.Require<RigidBody>().SetVelocity({0, 3, 0});
    Play(1);
    EXPECT_EQ(ContactsOf(ball).size(), 2u);
}

TEST_F(PhysicsTest, WhatAContactSwitchesOffHasNoFurtherContactInThatStep) {
    for (const bool isReused : {false, true}) {
        Restart();
        SceneObject& left = Block({-0.9f, 0, 0});
        SceneObject& right = Block({0.9f, 0, 0});
        SceneObject& ball = Ball(c_Zero);
        // The ball reaches 0.5 to either side and the blocks begin at 0.4, so it overlaps both at
        // once. Whichever contact comes first must be the only one. In the second round the ball
        // is active again at once, but far above, and the contact found at its old place must
        // still be dropped.
        ball.Require<Probe>().onContact = [&] {
            ball.SetActive(false);
            ball.SetPosition({0, 50, 0});
            ball.SetActive(isReused);
        };
        Play(0.1);
        EXPECT_EQ(ContactsOf(ball).size(), 1u);
        EXPECT_EQ(ContactsOf(left).size() + ContactsOf(right).size(), 1u);
    }
}

TEST_F(PhysicsTest, EachColliderOfAnObjectIsToldApart) {
    SceneObject& bench = Block(c_Zero);
    auto& seat = bench.Add<BoxCollider>();
    seat.m_Center = {3, 0, 0};
    SceneObject& ball = Ball({3, 2, 0});
    Play(1);
    // At x = 3 only the seat lies below the ball, as the bench's first box ends at 0.5.
    EXPECT_EQ(ContactsOf(ball).at(0).other, &seat);
}

TEST_F(PhysicsTest, FramesSeeSmoothMotionAndPhysicsStepsTheTruePosition) {
    SceneObject& ball = Ball(c_Zero);
    Drifting(ball, {10, 0, 0});
    Play(0.1);
    for (int i = 0; i < 20; ++i) {
        const float before = ball.Position().x;
        // The turn writes to the transform while that shows a smoothed position, which must not
        // leak into the physics steps checked below.
        ball.Rotate({0, 5, 0});
        Frames(1, 0.007);
        EXPECT_NEAR(ball.Position().x - before, 0.07f, 1e-3f);
    }
    const auto& seen = ball.Require<Probe>().stepPositions;
    // At 10 units a second, 0.2 a step means physics steps of 0.02 seconds. The frames of 0.007
    // above fall between them, yet each must show 0.07 of motion.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i].x, 0.2f * i, 1e-4f);
}

TEST_F(PhysicsTest, ABodyGivenNoMassStillFalls) {
    for (const float mass : {0.0f, -1.0f}) {
        SceneObject& ball = Ball({0, 10, 0});
        ball.Require<RigidBody>().m_Mass = mass;
        Play(0.5);
        EXPECT_LT(ball.Position().y, 9) << mass;
        ball.Destroy();
    }
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportIsTakenAwayInAnyManner) {
    constexpr int c_GhostLayer = 5;
    // Each change takes away the support by another route, from either side, and has to wake the
    // ball by itself.
    const std::pair<const char*, std::function<void(SceneObject&, SceneObject&)>> cases[] = {
        {"floor inactive", [](auto& floor, auto&) { floor.SetActive(false); }},
        {"floor destroyed", [](auto& floor, auto&) { floor.Destroy(); }},
        {"floor's collider off", [](SceneObject& floor, auto&) { floor.Require<Collider>().SetEnabled(false); }},
        {"floor's collider gone", [](SceneObject& floor, auto&) { floor.Require<Collider>().Destroy(); }},
        {"floor moved", [](auto& floor, auto&) { floor.SetPosition({100, 0, 0}); }},
        {"floor re-parented", [](auto& floor, auto&) { floor.SetParent(&Block({100, 0, 0}), false); }},
        {"floor scaled to nothing", [](auto& floor, auto&) { floor.SetLocalScale(0); }},
        {"floor re-layered", [](auto& floor, auto&) { floor.SetLayer(c_GhostLayer); }},
        {"layers parted", [](auto&, auto&) { Physics::SetLayersCollide(0, 0, false); }},
        {"ball's collider off", [](auto&, SceneObject& ball) { ball.Require<Collider>().SetEnabled(false); }},
        {"ball moved", [](auto&, auto& ball) { ball.SetPosition({100, 0.5f, 0}); }},
    };
    for (const auto& [name, change] : cases) {
        Restart();
        // Set before the floor exists, so that moving the floor to this layer is the one change
        // that parts it from the ball on layer 0.
        Physics::SetLayersCollide(c_GhostLayer, 0, false);
        SceneObject& floor = Floor();
        SceneObject& ball = Ball({0, 0.5f, 0});
        // Long enough for the ball to come to rest and fall asleep, without which the case would
        // not test waking.
        Play(4);
        ASSERT_NEAR(ball.Position().y, 0.5f, 0.02f);
        change(floor, ball);
        Play(1);
        EXPECT_LT(ball.Position().y, -3) << name;
    }
}

TEST_F(PhysicsTest, AFloorThatGrowsFromNothingCarriesAndATouchTargetDoesNot) {
    // Lies in the ball's way from y = 1.5 to 2.5. The ball must fall through it and have its one
    // contact with the floor.
    Block({0, 2, 0}).Require<Collider>().m_IsTouchTarget = true;
    SceneObject& floor = Floor();
    floor.SetLocalScale(0);
    SceneObject& ball = Ball({0, 4, 0});
    Play(0.1);
    floor.SetLocalScale(1);
    Play(2);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_EQ(ContactsOf(ball).size(), 1u);
}

TEST_F(PhysicsTest, AKinematicBodyGoesWhereItIsPutUntilPhysicsTakesOver) {
    Floor();
    SceneObject& ball = Ball({0, 5, 0});
    auto& body = ball.Require<RigidBody>();
    Play(0.5);
    body.SetKinematic(true);
    ball.Require<Collider>().SetEnabled(false);
    ball.SetPosition({3, 2, 0});
    Play(0.5);
    // Compared exactly: neither gravity nor the speed of the fall before may move a kinematic
    // body.
    EXPECT_EQ(ball.Position(), Vec3(3, 2, 0));

    ball.Require<Collider>().SetEnabled(true);
    body.SetKinematic(false);
    Play(0.1);
    // The speed from the first half second of falling, had it been kept, would have taken the ball
    // well below 1.9 by now.
    EXPECT_GT(ball.Position().y, 1.9f) << "it starts from rest";
    Play(2);
    EXPECT_LT(glm::distance(ball.Position(), Vec3(3, 0.5f, 0)), 0.02f);
}

TEST_F(PhysicsTest, APooledBodyComesBackAtRestAndKeepsTheForceOfThatFrame) {
    SceneObject& ball = Ball(c_Zero);
    RigidBody& body = Drifting(ball, {10, 0, 0});
    body.m_Mass = 2;
    Play(0.11);
    ball.SetActive(false);
    ball.SetPosition(c_Zero);
    ball.SetActive(true);
    body.AddForce({0, 0, 300});
    body.AddTorque({0, 10, 0});
    // Shorter than a physics step, so the force and torque must outlast a frame in which physics
    // may not step at all.
    Frames(1, 0.001);
    Play(1);
    // The force acts for one step of 0.02 seconds on a mass of 2: 300 * 0.02 / 2 = 3. Nothing is
    // left of the earlier 10 along x.
    EXPECT_LT(glm::distance(body.Velocity(), Vec3(0, 0, 3)), 1e-3f);
    EXPECT_EQ(ball.Position().x, 0);
    EXPECT_GT((ball.Rotation() * c_Forward).x, 0.5f);
}

TEST_F(PhysicsTest, ABodyBelowAnotherMovesOnItsOwn) {
    SceneObject& child = Ball({0, 5, 0});
    SceneObject& parent = Ball(c_Zero);
    Drifting(child, {0, 0, 1});
    Drifting(parent, {4, 0, 0});
    Play(0.11);
    child.SetParent(&parent);
    Play(0.91);
    // Carried along by its parent, the child would be more than 3 units off to the side.
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 5, 1)), 1e-3f);
}

TEST_F(PhysicsTest, AFastBallHitsAThinTargetFromAnyDistanceAndKnocksItOver) {
    // The ball covers 2 units in a step of 0.02 seconds and the target is 0.2 thick. Starting
    // distances spread over 2 units put the target at many different points within a step.
    for (float distance = 10; distance < 12; distance += 0.13f) {
        Restart();
        Floor();
        SceneObject& target = Block(c_Zero, {0.8f, 1.4f, 0.2f});
        // Raised by half its height, so that the object's own position is at the foot of the
        // target.
        target.Require<Collider>().m_Center = {0, 0.7f, 0};
        target.Add<RigidBody>().m_Mass = 20;
        Play(3);
        ASSERT_LT(glm::length(target.Position()), 0.01f);

        SceneObject& ball = Ball({0, 1.2f, -distance}, 0.15f);
        ball.Require<RigidBody>().m_IsContinuous = true;
        ball.Require<RigidBody>().SetVelocity({0, 0, 100});
        Play(3);
        ASSERT_GE(ContactsOf(target).size(), 2u) << distance;
        // Contact 0 is the target's own with the floor.
        EXPECT_EQ(&ContactsOf(target)[1].other->Object(), &ball);
        EXPECT_NEAR(ContactsOf(target)[1].point.z, -0.1f, 0.05f);
        EXPECT_GT(target.Position().z, 0.5f) << distance;
        // The middle, 0.7 up while the target stands, has sunk, so the target has tipped over and
        // not merely slid.
        EXPECT_LT(target.ToWorld({0, 0.7f, 0}).y, 0.5f) << distance;
    }
}

TEST_F(PhysicsTest, ACrowdEndsTheSameWhereverItLiesInMemory) {
    const auto playCrowd = [&](size_t clutterStep) {
        Restart();
        Floor();
        std::vector<std::vector<char>> clutter;
        std::vector<SceneObject*> balls;
        for (size_t i = 0; i < 60; ++i) {
            // Blocks of changing size between the balls, some freed again, shift where the balls
            // are allocated. A step of 0 gives empty blocks, hence no clutter.
            clutter.emplace_back(i * clutterStep % 1500);
            balls.push_back(&Ball(Random::InsideUnitSphere() * 2.0f + Vec3(0, 3, 0)));
            if (i % 3 == 0) clutter.erase(clutter.begin());
        }
        Play(2);
        std::vector<Vec3> positions;
        for (const SceneObject* ball : balls) positions.push_back(ball->Position());
        return positions;
    };
    // Compared exactly, as an order of work that hung on addresses could change the last bits. It
    // also needs Restart to repeat the random places.
    EXPECT_TRUE(playCrowd(0) == playCrowd(277));
}

TEST_F(PhysicsTest, ABodyWhosePlaceIsNotANumberDoesNotHangTheFrame) {
    Drifting(Ball({9, 0, 0}), {NAN, 0, 0});
    SceneObject& sound = Ball(c_Zero);
    Drifting(sound, c_Right);
    Play(1);
    // The broken body must not stop the others either: this one still covers 1 unit in 1 second.
    EXPECT_NEAR(sound.Position().x, 1, 0.05f);
}

}  // namespace
