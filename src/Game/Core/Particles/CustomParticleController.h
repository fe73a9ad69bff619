// Tints all particle systems of an effect with one colour and plays them together.
#pragma once

#include <vector>

#include "Engine/Render/ParticleSystem.h"

class CustomParticleController : public Component {
public:
    void Initialize(Color color);
    // For an effect that plays once: `radius` scales its speeds, and it destroys its object when it is over.
    void Initialize(const Material& material, Color color, float radius);

    void PlayParticle();
    void StopParticle();

    Ref<ParticleSystem> m_Particle;
    std::vector<Ref<ParticleSystem>> m_SubParticles;

private:
    template <class Action>
    void ForEachSystem(Action action) {
        action(*m_Particle);
        for (const auto& system : m_SubParticles) action(*system);
    }
};
