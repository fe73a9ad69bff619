/*
 * Checks that the camera's conversions between world, screen, viewport and ray agree with each
 * other and with the matrix used for drawing, and that virtual cameras move the main camera.
 */
#include "Engine/Render/VirtualCamera.h"
#include "Support/RenderTest.h"

namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, TheScreenRunsRightAndUpWithDepthInWorldUnits) {
    m_Camera.m_FieldOfView = 90;
    // With 90 degrees, 10 units of depth show 10 units to each side of the middle, or 480 pixels
    // up: 48 a unit. So x = 270 + 48 and y = 480 + 5 * 48. The texture of 100 below has 5 pixels a
    // unit.
    EXPECT_THAT(m_Camera.WorldToScreen({1, 5, 0}), IsAbout({318, 720, 10}));
    m_Camera.m_Target = std::make_shared<RenderTexture>(Vec2i(100), 24);
    EXPECT_THAT(m_Camera.WorldToScreen({1, 5, 0}), IsAbout({55, 75, 10}));
}

TEST_F(CameraTest, PointsRaysAndTheDrawnPictureAgree) {
    m_Camera.Object().SetPosition({3, 12, -8});
    m_Camera.Object().SetRotation(Euler(55, -20, 5));
    m_Camera.m_NarrowestAspect = 0.7f;
    const Vec3 point{1, 0.5f, 2};
    for (const bool isOrthographic : {false, true}) {
        m_Camera.m_IsOrthographic = isOrthographic;
        const Vec3 onScreen = m_Camera.WorldToScreen(point);
        EXPECT_THAT(m_Camera.ScreenToWorld(onScreen), IsAbout(point));

        const Ray ray = m_Camera.ScreenRay(onScreen);
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsAbout(point));

        const Vec4 clip = Look().worldToClip * Vec4(point, 1);
        EXPECT_THAT(m_Camera.ViewportToScreen({Vec2(clip) / clip.w * 0.5f + 0.5f, onScreen.z}),
                    IsAbout(onScreen, 0.01f));
    }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheWidthAndAWideOneTheHeight) {
    // The starting screen's own aspect, so 400 pixels is narrower than the limit and 720 wider.
    m_Camera.m_NarrowestAspect = 540.0f / 960;
    const Vec3 corner = m_Camera.ScreenToWorld({0, 0, 10});
    m_Runtime->SetScreenSize({400, 960});
    EXPECT_NEAR(m_Camera.ScreenToWorld({0, 0, 10}).x, corner.x, 0.001f);
    m_Runtime->SetScreenSize({720, 960});
    EXPECT_NEAR(m_Camera.ScreenToWorld({0, 0, 10}).y, corner.y, 0.001f);
}

TEST_F(CameraTest, GlidesToTheVirtualCameraOfHighestPriorityAndFollows) {
    auto& still = Make<VirtualCamera>();
    auto& follower = Make<VirtualCamera>();
    SceneObject& runner = SceneObject::Create("Runner");
    follower.m_Follow = runner;
    follower.m_FollowOffset = {0, 4, 0};
    still.m_Priority = 1;
    Play(0.5);
    // Half way through the glide from z = -10 to 0.
    EXPECT_THAT(m_Camera.Object().Position(), IsAbout({0, 0, -5}, 0.01f));

    still.SetEnabled(false);
    Frames();
    // The glide to the follower starts from where the camera is now, without a jump.
    EXPECT_THAT(m_Camera.Object().Position(), IsAbout({0, 0, -5}, 0.01f));
    Play(1);
    runner.SetPosition({7, 0, 0});
    Frames();
    // With the glide over, the camera follows within the same frame.
    EXPECT_THAT(m_Camera.Object().Position(), IsAbout({7, 4, 0}));
}

}  // namespace
