// What a ball does to a target or a plank: sparks fly, it tumbles free of the arena's walls, and then it is gone in
// a puff. The targets that are left are therefore those still to hit, and nothing can shield one for good.
#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

class Tumbler : public Component {
public:
    void OnContact(const Contact& contact) override;
    // From the first touch of a ball, when it starts to tumble.
    bool IsStruck() const { return m_IsStruck; }

    // On objects of their own, which outlast this one.
    Ref<ParticleSystem> m_Sparks;
    Ref<ParticleSystem> m_Puff;

private:
    void Vanish();

    bool m_IsStruck = false;
};
