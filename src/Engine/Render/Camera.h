// Looks along its object's +z and draws to the screen or to a texture.
#pragma once

#include <memory>

#include "Engine/Render/RenderTexture.h"
#include "Engine/Scene/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

class Camera : public Component {
public:
    // The running camera that has m_IsMain set; empty when there is none.
    static Ref<Camera> Main();

    // Width over height.
    float Aspect() const;

    // A screen or viewport point's z is its depth in front of the camera, in world units.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 point) const;
    Mat4 WorldToClip() const;

    void OnEnabled() override;
    void OnDisabled() override;

    bool m_IsMain = false;
    // Vertical, in degrees.
    float m_FieldOfView = 60;
    // On a screen narrower than this the view grows upwards and downwards, so that its width is kept.
    float m_NarrowestAspect = 0;
    bool m_IsOrthographic = false;
    // Half the height that an orthographic camera sees.
    float m_OrthographicSize = 5;
    float m_Near = 0.5f;
    float m_Far = 300;
    LayerMask m_CullingMask = c_AllLayers;
    Color m_Background = c_Clear;
    // The screen when not set.
    std::shared_ptr<RenderTexture> m_Target;

private:
    Vec2 PixelSize() const;
    // Half the width and height that it sees at a depth.
    Vec2 HalfSizeAt(float depth) const;
};
