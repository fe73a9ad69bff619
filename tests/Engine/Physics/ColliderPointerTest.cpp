/*
 * Presses, drags and releases at two points of the screen, one over a sphere collider and one
 * beside it, and reads from the string in Handle which events reached the sphere's object.
 */
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Camera.h"
#include "Support/RuntimeTest.h"

namespace {

struct Handle : Component {
    void OnPointerPressed() override { events += 'P'; }
    void OnPointerDragged() override { events += 'd'; }
    void OnPointerReleased() override { events += 'R'; }

    std::string events;
};

using ColliderPointerTest = RuntimeTest;

TEST_F(ColliderPointerTest, APressStaysWithTheColliderItBeganOnUnlessTheInterfaceCoversIt) {
    constexpr Vec2 c_Middle{270, 480};
    constexpr Vec2 c_Corner{5, 5};
    Make<Camera>([](Camera& camera) { camera.m_IsMain = true; });
    auto& handle = Make<Handle>();
    handle.Object().Add<SphereCollider>();
    handle.Object().SetPosition({0, 0, 10});

    // A press that begins beside the sphere never becomes the handle's, even when it is dragged
    // over it.
    Press(c_Corner);
    Drag(c_Middle);
    Release();
    EXPECT_EQ(handle.events, "");

    Press(c_Middle);
    Drag(c_Corner);
    Frames();
    Release();
    // Drags and the release still arrive after the pointer has left the sphere.
    EXPECT_EQ(handle.events, "PddR");

    Make<Canvas>().Object().AddChild("Cover").Add<Image>().m_BlocksTouches = true;
    Frames();
    Tap(c_Middle);
    EXPECT_EQ(handle.events, "PddR");
}

}  // namespace
