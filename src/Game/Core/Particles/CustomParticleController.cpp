/*
 * Both Initialize overloads end by starting every system, so setting up an effect and playing it
 * is one call; the longer one also schedules the destruction of the object.
 */
#include "Game/Core/Particles/CustomParticleController.h"

#include "Engine/Scene/SceneObject.h"

void CustomParticleController::Initialize(Color color) {
    ForEachSystem([color](ParticleSystem& system) { system.m_StartColor = color; });
    PlayParticle();
}

void CustomParticleController::Initialize(const Material& material, Color color, float radius) {
    m_Particle->m_Material = material;
    float lifetime = 0;
    ForEachSystem([&](ParticleSystem& system) {
        system.m_StartSpeed = {system.m_StartSpeed.min * radius, system.m_StartSpeed.max * radius};
        // The system that ends last decides: 0.5 + 1 against 0 + 2 gives 2 seconds.
        lifetime = std::max(lifetime, system.m_StartDelay.max + system.m_Duration);
    });
    Initialize(color);
    Object().Destroy(lifetime);
}

void CustomParticleController::PlayParticle() {
    ForEachSystem([](ParticleSystem& system) { system.Play(); });
}

void CustomParticleController::StopParticle() {
    ForEachSystem([](ParticleSystem& system) { system.Stop(); });
}
