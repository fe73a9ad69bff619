// A point of view that the main camera glides to and keeps while it is the running one of highest priority.
#pragma once

#include <optional>

#include "Engine/Render/Animated.h"
#include "Engine/Scene/Component.h"

class VirtualCamera : public Component, private Animated {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Among equals, the one enabled last wins.
    int m_Priority = 0;
    // When set, the point of view keeps m_FollowOffset from it.
    Ref<SceneObject> m_Follow;
    Vec3 m_FollowOffset{0};

private:
    struct Glide {
        Vec3 fromPosition;
        Quat fromRotation;
        float progress;
    };

    bool IsInCharge() const;
    void Advance(float seconds) override;

    // Set while it is in charge of the main camera.
    std::optional<Glide> m_Glide;
};
