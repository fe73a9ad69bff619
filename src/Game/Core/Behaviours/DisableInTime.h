// Deactivates its object a while after each activation, which is how a pooled effect frees itself.
#pragma once

#include "Engine/Scene/SceneObject.h"

class DisableInTime : public Component {
public:
    void Disable() { Object().SetActive(false); }

    void OnEnabled() override {
        CallAfter(disableTime, [this] { Disable(); });
    }

    float disableTime = 0;
};
