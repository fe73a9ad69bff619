// Keeps the hue of the random colour that a target takes, and makes it as bright as the rest of the range. It must
// be added after the target's own component.
#pragma once

#include <algorithm>

#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"

class BrightPaint : public Component {
public:
    void OnFirstFrame() override {
        const Color paint = m_Renderer->Materials().front().color;
        const auto [low, high] = std::minmax({paint.r, paint.g, paint.b});
        const auto brighten = [&](float channel) {
            return high > low ? Lerp(c_Darkest, c_Lightest, (channel - low) / (high - low)) : c_Lightest;
        };
        m_Renderer->SetMaterial({{brighten(paint.r), brighten(paint.g), brighten(paint.b), 1}});
    }

    Ref<ModelRenderer> m_Renderer;

private:
    static constexpr float c_Darkest = 0.3f;
    static constexpr float c_Lightest = 0.95f;
};
