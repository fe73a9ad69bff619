/*
 * Lays the text out on the first draw after a change, then spreads the kept quads along the
 * camera's axes on every draw.
 */
#include "Engine/Text/WorldLabel.h"

#include "Engine/Render/DrawList.h"

void WorldLabel::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    m_HasNewText = true;
}

void WorldLabel::Draw(View& view) {
    // The default format has a font size of 1, so scaling by `size` below needs no new layout.
    if (std::exchange(m_HasNewText, false)) m_Typesetter.Set(m_Text, {});

    const Vec3 position = Object().Position();
    const Vec3 center = position + Normalized(view.eye - position) * m_Lift;
    // Without abs, a negative scale would mirror the letters.
    const Vec2 size = glm::abs(Vec2(Object().Scale())) * m_FontSize;
    QuadList& quads = m_IsOnTop ? view.quadsOnTop : view.quads;
    m_Typesetter.ForEachQuad({m_Color, m_EdgeColor, m_EdgeWidth}, [&](Quad quad) {
        for (QuadVertex& vertex : quad) {
            const Vec2 offset = Vec2(vertex.position) * size;
            vertex.position = center + view.right * offset.x + view.up * offset.y;
        }
        quads.Add(quad);
    });
}
