/*
 * Makes a burst of stars and a burst of puffs from one short, spinning base; each function then
 * sets its own speeds, sizes and lifetimes and returns the burst for its caller to keep or place.
 */
#include "Scenes/Shooter/ShooterEffects.h"

#include "Scenes/Palette.h"
#include "Scenes/Props.h"

namespace {

ParticleSystem& AddQuickBurst(SceneObject& parent, const std::string& sprite, int count) {
    auto& burst = AddBurst(parent, sprite, count);
    burst.m_Duration = 0.1f;
    burst.m_Spin = {-200, 200};
    return burst;
}

}  // namespace

ParticleSystem& AddSparks(SceneObject& parent) {
    ParticleSystem& sparks = AddQuickBurst(parent, "particle_star", 12);
    sparks.m_Palette = {Palette::c_MultiplyGate, Palette::c_OrangeSquad, c_White};
    sparks.m_StartSpeed = {4, 9};
    sparks.m_StartSize = {0.3f, 0.6f};
    sparks.m_Lifetime = {0.3f, 0.5f};
    sparks.m_IsOnTop = true;
    return sparks;
}

ParticleSystem& AddPuff(SceneObject& parent) {
    ParticleSystem& puff = AddQuickBurst(parent, "particle_puff", 8);
    puff.m_Radius = 0.2f;
    puff.m_StartSpeed = {1.5f, 3};
    puff.m_StartSize = {0.6f, 1};
    puff.m_Lifetime = {0.35f, 0.55f};
    puff.m_Gravity = -1.5f;
    return puff;
}
