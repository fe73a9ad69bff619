// Keeps a ball's look and its trail large enough on the screen to be followed, however far it flies.
#pragma once

#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/Component.h"

class BallLook : public Component {
public:
    void OnFrame() override { Fit(); }
    // Sets the scale for where the ball is now.
    void Fit();

    // Its scale near the camera.
    float m_Scale = 1;
    // The least that the ball is seen across, as a share of the screen's height.
    float m_LeastHeight = 0;
    Ref<TrailRenderer> m_Trail;
    // The trail's width, as a share of the ball's.
    float m_TrailWidth = 1;
};
