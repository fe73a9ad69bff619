// Turns its object by an angle that follows from where it stands, so that a wall of boulders does not look stamped.
#pragma once

#include "Engine/Scene/SceneObject.h"

class TurnedByPlace : public Component {
public:
    void OnFirstFrame() override {
        constexpr Vec3 c_DegreesPerUnit{137, 0, 83};
        Object().SetLocalRotation(Euler(0, glm::dot(Object().Position(), c_DegreesPerUnit), 0));
    }
};
