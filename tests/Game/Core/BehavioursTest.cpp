/*
 * Runs small scene behaviours in a simulated scene with a main camera and a ball ten units ahead
 * of it. Pointer tests turn world points into screen points through that camera, so a drag is
 * written as a way in the world and the ball should move by just that. The other tests let time
 * pass and look at where objects ended up or whether they are still active.
 */
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Camera.h"
#include "Game/Core/Behaviours/DisableInTime.h"
#include "Game/Core/Behaviours/DrawProjectile.h"
#include "Game/Core/Behaviours/RagdollController.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/InputControls/DragAndDrop.h"
#include "Game/Core/InputControls/HoldAndDrag.h"
#include "Game/Core/InputControls/SlideController.h"
#include "Support/RuntimeTest.h"

namespace {

constexpr Vec3 c_Ahead{0, 0, 10};

// Compares by distance, which leaves room for rounding on the way to the screen and back.
MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 0.01f; }

class BehavioursTest : public RuntimeTest {
protected:
    BehavioursTest() { m_Ball.SetPosition(c_Ahead); }

    // Takes hold a little off the centre, as a finger would.
    void DragBallBy(Vec3 way) {
        const Vec3 grip = m_Ball.Position() + Vec3(0.2f, 0, 0);
        Press(m_Camera.WorldToScreen(grip));
        // The pointer ends off the ball's centre by the same 0.2, so a ball that snapped its
        // centre to the pointer would miss the expected place.
        Drag(m_Camera.WorldToScreen(grip + way));
    }

    Camera& m_Camera = Make<Camera>([](Camera& camera) { camera.m_IsMain = true; });
    SceneObject& m_Ball = Make<SphereCollider>().Object();
};

TEST_F(BehavioursTest, ADraggedObjectFollowsThePointerAndStays) {
    m_Ball.Add<DragAndDrop>();
    DragBallBy({1, 2, 0});
    Release();
    Play(1);
    EXPECT_THAT(m_Ball.Position(), IsAt(Vec3(1, 2, 10)));
}

TEST_F(BehavioursTest, AHeldObjectEasesHomeAfterItsRelease) {
    auto& hold = m_Ball.Add<HoldAndDrag>();
    hold.m_ReturnInitialPos = true;
    hold.m_ReturnLerpTime = 0.5f;
    DragBallBy({2, 0, 0});
    Frames(10);
    EXPECT_THAT(m_Ball.Position(), IsAt(Vec3(2, 0, 10)));
    Release();
    // By the time the release returns, one step home is done: 0.5 is the share of the way covered,
    // so x goes from 2 to 1.
    EXPECT_THAT(m_Ball.Position(), IsAt(Vec3(1, 0, 10)));

    // The ball has to be home again, since the next drag starts from where it is.
    Play(1);
    hold.m_CanTranslate = false;
    DragBallBy({2, 0, 0});
    EXPECT_THAT(m_Ball.Position(), IsAt(c_Ahead));
}

TEST_F(BehavioursTest, ASlideIsMeasuredInScreenWidths) {
    const auto& slide = Make<SlideController>();
    std::string heard;
    SlideController::OnStartTouch.Subscribe(&slide, [&] { heard += "start "; });
    SlideController::OnSlide.Subscribe(&slide,
                                       [&](Vec2 way) { heard += fmt::format("{:.1f},{:.1f} ", way.x, way.y); });
    SlideController::OnFinishTouch.Subscribe(&slide, [&] { heard += "finish"; });
    Press({0, 100});
    Drag({270, 640});
    Release();
    // Both axes share one scale of 180 pixels: 270 / 180 is 1.5 and (640 - 100) / 180 is 3.
    EXPECT_EQ(heard, "start 1.5,3.0 finish");
}

TEST_F(BehavioursTest, EachActivationGetsItsFullTime) {
    SceneObject& effect = Make<DisableInTime>([](DisableInTime& timer) { timer.disableTime = 1; }).Object();
    Play(0.8);
    effect.SetActive(false);
    effect.SetActive(true);
    // A timer that had kept its first 0.8 s would run out 0.2 s into this.
    Play(0.99);
    EXPECT_TRUE(effect.IsActive());
    Frames();
    EXPECT_FALSE(effect.IsActive());
}

TEST_F(BehavioursTest, TheAimingLineArcsAndMarksAStraightHit) {
    auto& pool = Make<PoolScript>();
    pool.AddObjectToPool(Template("HitIndicator", [](SceneObject&) {}), 1);
    const SceneObject& marker = *pool.Object().Children().front();
    auto& aim = Make<DrawProjectile>();
    aim.m_Line = aim.Object().Add<LineRenderer>();
    Frames();

    aim.ResetLine();
    // The line bends while the hit is sought straight ahead. Its last point is at time 9: z is 9
    // and y is -2 * 9 * 9 / 2 = -81. The marker sits on the near side of the ball, at 10 - 0.5.
    // Drawing twice shows that the one pooled marker is used again.
    for (int i = 0; i < 2; ++i) aim.DrawLine(c_Forward, -2, c_Zero);
    EXPECT_THAT(aim.m_Line->m_Points.back(), IsAt(Vec3(0, -81, 9)));
    EXPECT_THAT(marker.Position(), IsAt(Vec3(0, 0, 9.5f)));
    EXPECT_EQ(pool.Object().Children().size(), 1u);

    for (const bool ropeHit : {true, false}) {
        aim.m_RopeHit = ropeHit;
        // Straight up there is nothing to hit; m_RopeHit decides whether the marker stays.
        aim.DrawLine(c_Up, 0, c_Zero);
        EXPECT_EQ(marker.IsActive(), ropeHit);
    }
}

TEST_F(BehavioursTest, ARagdollFallsOnlyWhenSwitchedOn) {
    auto& ragdoll = Make<RagdollController>();
    const auto& animator = ragdoll.Object().Add<Animator>();
    SceneObject& limb = ragdoll.Object().AddChild("Limb");
    limb.Add<SphereCollider>();
    limb.Add<RigidBody>();
    Play(0.5);
    EXPECT_EQ(limb.Position().y, 0);

    ragdoll.EnableRagdoll(true);
    Play(0.5);
    // Free fall at 9.81 covers about 1.2 in half a second, so -1 leaves a little room.
    EXPECT_LT(limb.Position().y, -1);
    EXPECT_FALSE(animator.IsEnabled());
}

TEST_F(BehavioursTest, TheViewMovesFromTheStartCameraToTheFollowedTarget) {
    auto& cameras = Make<CameraManager>();
    cameras.m_FollowCamera = Make<VirtualCamera>([](VirtualCamera& follow) { follow.m_FollowOffset = {0, 3, 0}; });
    cameras.m_StartCamera = Make<VirtualCamera>();
    cameras.m_StartCamera->Object().SetPosition({5, 0, 0});

    cameras.Initialize();
    Play(3);
    EXPECT_THAT(m_Camera.Object().Position(), IsAt(Vec3(5, 0, 0)));
    cameras.StartFollowing(m_Ball);
    Play(3);
    // The ball's position plus the follow offset: (0, 0, 10) + (0, 3, 0).
    EXPECT_THAT(m_Camera.Object().Position(), IsAt(Vec3(0, 3, 10)));
}

}  // namespace
