// The light of the scene. Of several, the one enabled last holds; without one it is a sunny day.
#pragma once

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Component.h"

class Lighting : public Component {
public:
    static const Lighting& Current();

    void OnEnabled() override;
    void OnDisabled() override;

    // Towards the sun.
    Vec3 m_Direction{-0.4f, 0.8f, -0.45f};
    Color m_LitTone = Color::Hex(0xFFFDF4);
    Color m_ShadeTone = Color::Hex(0xA9AED6);
    Color m_RimColor = Color::Hex(0xFFFFFF, 0.25f);
};
