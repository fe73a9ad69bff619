// A ribbon that its object leaves behind and that thins away. Disabling it wipes it.
#pragma once

#include <vector>

#include "Engine/Render/Animated.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Ribbon.h"
#include "Engine/Scene/Color.h"

class TrailRenderer : public Drawable, private Animated {
public:
    void Draw(View& view) override;

    void OnEnabled() override;
    void OnDisabled() override;

    float m_Seconds = 0.25f;
    float m_Width = 0.15f;
    Color m_Color = c_White;

private:
    struct Mark {
        Vec3 position{0};
        float age = 0;
    };

    void Advance(float seconds) override;

    // Oldest first.
    std::vector<Mark> m_Marks;
    Ribbon m_Ribbon;
    std::vector<Ribbon::Knot> m_Knots;
};
