/*
 * Draws small scenes into an offscreen window and compares single pixels of the captured picture
 * with colours worked out by hand. The fixture sets a flat camera and a blue background; a test
 * adds models or interface quads, calls Draw, then reads with Pixel. Places count in pixels from
 * the lower left corner, and the world's origin falls on the centre.
 */
#include "Engine/Render/Outline.h"
#include "Engine/Render/SpriteQuad.h"
#include "Platform/Renderer.h"
#include "Support/OffscreenWindow.h"
#include "Support/RenderTest.h"

using namespace testing;

namespace {

constexpr Color c_Blue{0, 0, 1, 1};
constexpr Vec2i c_Centre{50, 50};

// The screen is 100 pixels each way, and a world unit is 10 of them.
class RendererTest : public RenderTest {
protected:
    RendererTest() {
        m_Runtime->SetScreenSize(Vec2i(100));
        m_Camera.m_IsOrthographic = true;
        m_Camera.m_Background = c_Blue;
    }

    // Draws the scene, with m_Interface over it.
    void Draw() {
        m_List.Collect();
        m_List.interface = m_Interface;
        m_Renderer.Draw(m_List);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    Vec3 Pixel(Vec2i place) const {
        const Color color = m_Renderer.Capture().At(place);
        return {color.r, color.g, color.b};
    }

    static Quad FullScreen(const Sprite& sprite, Color color) {
        return SpriteQuad(sprite, {c_Centre, 0}, c_Right * 50.0f, c_Up * 50.0f, color);
    }

    // Declared before the renderer, which needs its GL context, so that it is made first and
    // outlives it.
    OffscreenWindow m_Window{{200, 100}};
    Renderer m_Renderer;
    QuadList m_Interface;
};

TEST_F(RendererTest, AModelIsLitFromAboveOutlinedAndHidesWhatIsBehindIt) {
    ModelRenderer& ball = AddModel("sphere");
    ball.SetMaterial({c_Red});
    ball.Object().Add<Outline>().m_Width = 0.5f;
    AddModel("cube", {0, 0, 8}).SetMaterial({c_Black, Shading::Unlit});

    // A negative scale turns the winding of the triangles round, which must not show the ball's
    // inside or lose its outline.
    for (const float mirror : {1, -1}) {
        ball.Object().SetLocalScale({6 * mirror, 6, 6});
        Draw();
        EXPECT_THAT(Pixel({42, 65}), IsAbout({1, 0, 0}, 0.1f));
        EXPECT_THAT(Pixel(c_Centre), IsAbout({0.9f, 0, 0}, 0.1f));
        EXPECT_LT(Pixel({58, 35}).r, 0.75f);
        // The ball reaches 30 pixels from the centre and its outline 5 more, so 82 lies in the
        // outline and 90 beyond it.
        EXPECT_THAT(Pixel({82, 50}), IsAbout(c_One));
        EXPECT_THAT(Pixel({90, 50}), IsAbout({0, 0, 1}));
    }
    EXPECT_EQ(m_Renderer.Cost().drawCalls, 3);
}

TEST_F(RendererTest, EdgesAreSmooth) {
    // The right edge falls at 50 + 0.5 + 5 = 55.5, halfway through pixel 55, so half of the blue
    // remains.
    AddModel("cube", {0.05f, 0, 0}).SetMaterial({c_Black, Shading::Unlit});
    Draw();
    EXPECT_THAT(Pixel({55, 50}), IsAbout({0, 0, 0.5f}, 0.01f));
}

TEST_F(RendererTest, TheInterfaceBlendsInsideItsClip) {
    m_Interface.Add(FullScreen(*Sprite::Load("white"), c_Red.WithAlpha(0.5f)), nullptr,
                    Bounds2{{10, 10}, {30, 20}});
    // A clip that outlived its frame would spoil the next one.
    Draw();
    Draw();
    for (const Vec2i inside : {Vec2i(10, 10), Vec2i(29, 19)})
        EXPECT_THAT(Pixel(inside), IsAbout({0.5f, 0, 0.5f}, 0.01f));
    for (const Vec2i outside : {Vec2i(9, 10), Vec2i(29, 20)}) EXPECT_THAT(Pixel(outside), IsAbout({0, 0, 1}));
}

TEST_F(RendererTest, ARenderTextureShowsUprightStartsClearAndIsFreed) {
    Camera& second = AddCamera();
    second.m_IsOrthographic = true;
    second.m_Target = std::make_shared<RenderTexture>(Vec2i(60), 32);
    // This camera draws no model itself, so red can reach the screen only through the texture.
    m_Camera.m_CullingMask = 0;
    ModelRenderer& cube = AddModel("cube", {2, 3, 0});
    cube.SetMaterial({c_Red, Shading::Unlit});
    m_Interface.Add(FullScreen({.uv = {Vec2(0), Vec2(1)}}, c_White), second.m_Target.get());

    Draw();
    // Two units right and three up from the centre is (70, 80); upside down it would be at (70,
    // 20).
    EXPECT_THAT(Pixel({70, 80}), IsAbout({1, 0, 0}));
    EXPECT_THAT(Pixel({70, 20}), IsAbout({0, 0, 1}));

    // With the cube gone, red left over from the frame before would betray a texture that is not
    // cleared.
    cube.SetEnabled(false);
    Draw();
    EXPECT_THAT(Pixel({70, 80}), IsAbout({0, 0, 1}));
    EXPECT_EQ(m_Renderer.RenderTextureCount(), 1u);

    // The quad was given a bare pointer, so it goes before the texture's owner does.
    m_Interface.Clear();
    second.m_Target.reset();
    Draw();
    EXPECT_EQ(m_Renderer.RenderTextureCount(), 0u);
}

TEST_F(RendererTest, AScreenshotIsSavedOrSaysWhyNot) {
    Draw();
    m_Renderer.Capture().SavePng(m_DataFolder.Path() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(m_DataFolder.Path() / "shot.png"), 0u);
    EXPECT_THROW(m_Renderer.Capture().SavePng(m_DataFolder.Path() / "absent/shot.png"), std::runtime_error);
}

}  // namespace
