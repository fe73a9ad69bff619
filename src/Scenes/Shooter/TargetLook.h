// Shows that a target has been hit: sparks fly, it tumbles free of the arena's walls, and then it is gone in a
// puff. What still stands is therefore always what is left to do.
#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

class TargetLook : public Component {
public:
    void OnCreated() override;

    // On objects of their own, which outlast the target.
    Ref<ParticleSystem> m_Sparks;
    Ref<ParticleSystem> m_Puff;

private:
    void OnHit(SceneObject& target, Vec3 point);
};
