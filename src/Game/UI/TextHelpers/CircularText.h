// Bends the text on its object along the top of a circle around the object's origin.
#pragma once

#include "Engine/Text/Text.h"

class CircularText : public Component {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    // Bends the text anew.
    void OnCurvePropertyChanged();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdateTextCurve(TextLayout& textInfo) const;
    Mat4 ComputeTransformationMatrix(Vec3 charMidBaselinePos, const TextLayout& textInfo, size_t charIdx) const;

    Ref<Text> m_TextComponent;
    float m_radius = 2000;
};
