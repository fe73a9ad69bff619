#include "Game/UI/TextHelpers/CircularText.h"

#include <span>

void CircularText::SetRadius(float radius) {
    m_radius = radius;
    OnCurvePropertyChanged();
}

// Laying the text out straightens it, and it is then bent through its pre-render event. There is no text yet while
// the component is being wired.
void CircularText::OnCurvePropertyChanged() {
    if (m_TextComponent) m_TextComponent->ForceLayout();
}

void CircularText::OnCreated() { m_TextComponent = Object().Require<Text>(); }

void CircularText::OnEnabled() {
    m_TextComponent->OnPreRender.Subscribe(this, &CircularText::UpdateTextCurve);
    OnCurvePropertyChanged();
}

void CircularText::OnDisabled() {
    if (m_TextComponent) m_TextComponent->OnPreRender.Unsubscribe(this);
}

void CircularText::UpdateTextCurve(TextLayout& textInfo) const {
    for (size_t i = 0; i < textInfo.characters.size(); ++i) {
        const TextLayout::Character& character = textInfo.characters[i];
        if (!character.isVisible) continue;

        const auto corners = std::span(textInfo.vertices).subspan(character.vertexIndex, 4);
        const Vec3 mid((corners[0].x + corners[2].x) / 2, character.baseline, 0);
        const Mat4 placement = ComputeTransformationMatrix(mid, textInfo, i);
        for (Vec3& corner : corners) corner = placement * Vec4(corner - mid, 1);
    }
}

Mat4 CircularText::ComputeTransformationMatrix(Vec3 charMidBaselinePos, const TextLayout& textInfo,
                                               size_t charIdx) const {
    const float radius = m_radius + textInfo.lines[textInfo.characters[charIdx].line].baseline;
    // Clockwise from the top of the circle.
    const float angle = radius == 0 ? 0 : charMidBaselinePos.x / radius;
    return PlacementMatrix(Vec3(std::sin(angle), std::cos(angle), 0) * radius, Euler(0, 0, -glm::degrees(angle)),
                           c_One);
}
