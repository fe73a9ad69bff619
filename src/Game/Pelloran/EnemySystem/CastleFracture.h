// One piece of the fallen castle: thrown outwards, left lying for a while, then shrunk away.
#pragma once

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/SceneObject.h"

class CastleFracture : public Component {
public:
    void Initialize(Vec3 explosionCenter, float force, float disappearDuration);

    void OnCreated() override { m_Rigidbody = Object().Get<RigidBody>(); }

private:
    Ref<RigidBody> m_Rigidbody;
};
