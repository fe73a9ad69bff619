// Leans its object back as far as the camera looks down, so that a spinning coin shows its face in either mode.
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

class LeanToCamera : public Component {
public:
    void OnEnabled() override {
        if (const auto camera = Camera::Main()) Object().SetLocalRotation(camera->Object().Rotation());
    }
};
