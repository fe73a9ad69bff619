/*
 * Turns a graphic's quads into screen pixels and passes on those that can be seen. AddBox builds a
 * quad for Add, which places it by the object's matrix; AddPlaced then fades and culls it.
 */
#include "Engine/Canvas/CanvasPainter.h"

#include "Engine/Scene/Application.h"

CanvasPainter::CanvasPainter(QuadList& quads, const SceneObject& object, float alpha,
                             const std::optional<Bounds2>& clip)
    : m_Quads(quads),
      m_ToScreen(object.WorldMatrix()),
      m_Alpha(alpha),
      m_Clip(clip),
      m_VisibleArea(clip.value_or(Bounds2{Vec2(0), Screen::Size()})) {}

void CanvasPainter::AddBox(const Bounds2& box, const Bounds2& uv, Color color, const RenderTexture* texture) {
    // Slicing a sprite can yield pieces without width or height, which end here.
    if (box.Size().x <= 0 || box.Size().y <= 0) return;
    const auto corners = box.Corners();
    const auto uvs = uv.Corners();
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {{corners[i], 0}, uvs[i], color};
    Add(quad, texture);
}

void CanvasPainter::Add(Quad quad, const RenderTexture* texture) {
    for (QuadVertex& vertex : quad) vertex.position = m_ToScreen * Vec4(vertex.position, 1);
    AddPlaced(quad, texture);
}

void CanvasPainter::AddPlaced(Quad quad, const RenderTexture* texture) {
    Bounds2 bounds = c_NoBounds;
    bool showsAnything = false;
    for (QuadVertex& vertex : quad) {
        vertex.position.z = 0;
        // Clamped before fading: a vertex alpha of 3 in a group at 0.5 gives 0.5, not 1.5.
        vertex.color.a = Clamp01(vertex.color.a) * m_Alpha;
        vertex.edgeColor.a = Clamp01(vertex.edgeColor.a) * m_Alpha;
        bounds.Include(vertex.position);
        showsAnything |= vertex.color.a > 0;
    }
    // One vertex with a visible main colour is enough to keep the quad; edge colours do not count.
    if (showsAnything && bounds.Size() != Vec2(0) && bounds.Overlaps(m_VisibleArea))
        m_Quads.Add(quad, texture, m_Clip);
}
