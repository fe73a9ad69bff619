/*
 * Puts models, lights and shadows into a scene and checks the list that is to be drawn. Look
 * builds the list and returns the main camera's view, while m_List holds all views and the light.
 * Calls reduces a view to its passes and their instance counts.
 */
#include "Engine/Render/BlobShadow.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Outline.h"
#include "Support/RenderTest.h"

using namespace testing;

namespace {

using DrawListTest = RenderTest;

// The number of instances in each draw call.
std::vector<std::pair<MeshPass, size_t>> Calls(const View& view) {
    std::vector<std::pair<MeshPass, size_t>> calls;
    for (const auto& [batch, instances] : view.meshes) {
        // A batch may be listed without instances, and makes no call then.
        if (!instances.empty()) calls.emplace_back(batch.pass, instances.size());
    }
    return calls;
}

TEST_F(DrawListTest, CopiesOfAMeshShareACallWhateverTheirColour) {
    AddModel("cube").SetMaterial({c_White.WithAlpha(0.5f)});
    AddModel("cube").SetMaterial({c_Red});
    SceneObject& holder = SceneObject::Create("Holder");
    AddModel("cube").Object().SetParent(&holder);
    auto& outline = holder.Add<Outline>();
    // The red and the plain cube share one opaque call, the half transparent one needs its own,
    // and the outline covers just the holder's child.
    EXPECT_THAT(Calls(Look()),
                ElementsAre(Pair(MeshPass::Opaque, 2), Pair(MeshPass::Outline, 1), Pair(MeshPass::Translucent, 1)));

    outline.SetEnabled(false);
    EXPECT_THAT(Calls(Look()), ElementsAre(Pair(MeshPass::Opaque, 2), Pair(MeshPass::Translucent, 1)));
}

TEST_F(DrawListTest, OnlyWhatReachesIntoTheViewIsListed) {
    // Right of the view, below it, behind the camera and beyond its reach.
    for (const Vec3 outside : {Vec3(9, 0, 0), Vec3(0, -9, 0), Vec3(0, 0, -12), Vec3(0, 0, 400)}) {
        AddModel("cube", outside);
    }
    EXPECT_TRUE(Look().IsEmpty());

    // The centre is as far out as before, but at 14 wide the cube reaches in to x = 2.
    AddModel("cube", {9, 0, 0}).Object().SetLocalScale({14, 1, 1});
    EXPECT_THAT(Calls(Look()), ElementsAre(Pair(MeshPass::Opaque, 1)));
}

TEST_F(DrawListTest, TexturesAreDrawnFirstAndEachCameraSeesItsLayers) {
    Camera& second = AddCamera();
    second.m_Target = std::make_shared<RenderTexture>(Vec2i(64), 24);
    second.m_CullingMask = MaskOf(5);
    m_Camera.m_CullingMask = ~MaskOf(5);
    AddModel("cube").Object().SetLayer(5);

    EXPECT_TRUE(Look().IsEmpty());
    EXPECT_EQ(m_List.views.front().target, second.m_Target.get());
    EXPECT_FALSE(m_List.views.front().IsEmpty());
    EXPECT_EQ(Camera::Main(), &m_Camera);
}

TEST_F(DrawListTest, TheLightEnabledLastHolds) {
    auto& dusk = Make<Lighting>([](Lighting& lighting) { lighting.m_LitTone = c_Red; });
    Look();
    EXPECT_EQ(m_List.light.litTone, c_Red);
    dusk.SetEnabled(false);
    Look();
    // A newly made Lighting supplies the default tone to compare with.
    EXPECT_EQ(m_List.light.litTone, Lighting().m_LitTone);
}

TEST_F(DrawListTest, AShadowStaysOnTheGroundAndFadesAsItsObjectRises) {
    SceneObject& jumper = Make<BlobShadow>().Object();
    const float standing = Look().shadows.Quads().at(0)[0].color.a;
    jumper.SetPosition({0, 2, 0});
    jumper.SetRotation(Euler(70, 30, 40));
    for (const QuadVertex& corner : Look().shadows.Quads().at(0)) {
        // The object's height and tilt must not carry over to the shadow's corners.
        EXPECT_NEAR(corner.position.y, 0, 0.05f);
        EXPECT_LT(corner.color.a, standing);
    }
}

}  // namespace
