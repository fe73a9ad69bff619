#include "Platform/Renderer.h"

#include <limits>

namespace {

constexpr Color c_Backdrop = Color::Hex(0x14172E);

// Flattens z, so that no part of the interface is ever too near or too far.
Mat4 ScreenToClip(Vec2 size) { return PlacementMatrix({-1, -1, 0}, c_NoRotation, {2.0f / size, 0}); }

}  // namespace

Renderer::Renderer() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    WarmUp();
}

void Renderer::Draw(const DrawList& list) {
    m_Cost = {};
    m_Targets.BeginFrame();
    DrawTextureViews(list);
    m_Targets.FreeUnused();
    DrawScreenViews(list);
    DrawInterface(list);
}

void Renderer::DrawTextureViews(const DrawList& list) {
    for (const View& view : list.views) {
        // A texture that would stay clear is neither drawn nor shown.
        if (!view.target || (view.background.a == 0 && view.IsEmpty())) continue;
        const PictureBuffer& picture = m_Targets.ToDrawInto(*view.target);
        m_Stage.Open(picture.Size(), view.background);
        DrawView(view, list.light);
        m_Stage.ResolveInto(picture);
    }
}

void Renderer::DrawScreenViews(const DrawList& list) {
    m_Frame.Resize(list.screenSize);
    // Later cameras draw over the first one's picture.
    const auto first = std::ranges::find(list.views, nullptr, &View::target);
    m_Stage.Open(list.screenSize, first == list.views.end() ? c_Black : first->background);
    for (auto view = first; view != list.views.end(); ++view) DrawView(*view, list.light);
    m_Stage.ResolveInto(m_Frame);
}

void Renderer::DrawView(const View& view, const Light& light) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    m_Meshes.Draw(view, light, m_Cost);

    glDepthMask(GL_FALSE);
    for (const QuadList* quads : {&view.shadows, &view.ribbons, &view.quads}) {
        m_Quads.Draw(*quads, view.worldToClip, m_Targets, m_Cost);
    }
    glDisable(GL_DEPTH_TEST);
    for (const QuadList* quads : {&view.ribbonsOnTop, &view.quadsOnTop}) {
        m_Quads.Draw(*quads, view.worldToClip, m_Targets, m_Cost);
    }
}

// Its pictures bring their own soft edges, so it is spared the cost of multisampling.
void Renderer::DrawInterface(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Frame.Framebuffer());
    m_Quads.Draw(list.interface, ScreenToClip(list.screenSize), m_Targets, m_Cost);
}

void Renderer::CopyToWindow(Vec2i windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Frame.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Vec2i size = m_Frame.Size();
    if (size != windowSize) {
        glClearColor(c_Backdrop.r, c_Backdrop.g, c_Backdrop.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::Finish() const { glFinish(); }

Screenshot Renderer::Capture() const {
    Screenshot shot{m_Frame.Size()};
    shot.pixels.resize(static_cast<size_t>(shot.size.x) * shot.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Frame.Framebuffer());
    glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

// Drivers compile a shader anew for each state that it first meets, which would be a hitch in the middle of play.
// This draws one small frame with everything in it.
void Renderer::WarmUp() {
    // Drivers tell textures whose sides are powers of two from others, and a screen's rarely are.
    const RenderTexture texture({27, 48}, 0);
    const Mesh mesh{std::numeric_limits<size_t>::max(), {{c_Zero}, {c_Right}, {c_Up}}, {0, 1, 2, 2, 1, 0}};
    const Quad inView{{{c_Zero}, {c_Up}, {c_Up + c_Right}, {c_Right}}};

    DrawList list{.screenSize = texture.size};
    list.views.resize(2);
    list.views.front().target = &texture;
    for (View& view : list.views) {
        for (const Mat4& matrix : {Mat4(1), PlacementMatrix(c_Zero, c_NoRotation, {-1, 1, 1})}) {
            view.AddMesh(mesh, matrix, {});
            view.AddMesh(mesh, matrix, {c_White.WithAlpha(0.5f)});
        }
        view.quads.Add(inView);
        view.quadsOnTop.Add(inView);
    }

    Quad onScreen = inView;
    for (QuadVertex& corner : onScreen) corner.position *= Vec3(list.screenSize, 0);
    for (const RenderTexture* image : {&texture, static_cast<const RenderTexture*>(nullptr)}) {
        list.interface.Add(onScreen, image);
        list.interface.Add(onScreen, image, Bounds2{Vec2(1), Vec2(9)});
    }
    Draw(list);
    Finish();
}
