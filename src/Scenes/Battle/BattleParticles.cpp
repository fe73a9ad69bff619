/*
 * Builds the battle's short bursts of particles. Splash and blast are templates for the pool, each
 * a pair of systems joined under one controller and given a time after which the object is
 * disabled. The collapse is added straight to an object, has its own fixed colours and plays when
 * enabled.
 */
#include "Scenes/Battle/BattleParticles.h"

#include "Game/Core/Behaviours/DisableInTime.h"
#include "Game/Core/Particles/CustomParticleController.h"
#include "Game/Pelloran/Core/BattleFeedback.h"
#include "Scenes/Palette.h"
#include "Scenes/Props.h"

namespace {

// Must stay above the longest lifetime in the splash and the blast, now 0.5 seconds, or their last
// particles would be cut off.
constexpr float c_PooledSeconds = 0.6f;
constexpr Color c_Dust = Color::Hex(0xF6F0E4);

ParticleSystem& AddBurstOnTop(SceneObject& parent, const std::string& sprite, int count, Span speed, Span size,
                              Span lifetime) {
    auto& particles = AddBurst(parent, sprite, count);
    // The system runs for as long as its longest-lived particle can.
    particles.m_Duration = lifetime.max;
    particles.m_StartSpeed = speed;
    particles.m_StartSize = size;
    particles.m_Lifetime = lifetime;
    particles.m_Spin = {-180, 180};
    particles.m_IsOnTop = true;
    return particles;
}

void MakeTinted(SceneObject& object, ParticleSystem& main, ParticleSystem& second) {
    auto& controller = object.Add<CustomParticleController>();
    controller.m_Particle = main;
    controller.m_SubParticles = {second};
    object.Add<DisableInTime>().disableTime = c_PooledSeconds;
}

}  // namespace

Template SplashTemplate() {
    return {BattleFeedback::c_SplashName, [](SceneObject& object) {
                auto& ring = AddBurstOnTop(object, "particle_ring", 1, {0, 0}, {1.5f, 1.5f}, {0.3f, 0.3f});
                // The ring grows fast, then slowly: from 0.45 across to 1.2 in the first 0.12
                // seconds, and to its full 1.5 by 0.3.
                ring.m_SizeOverLife = Curve::Linear({{0, 0.3f}, {0.4f, 0.8f}, {1, 1}});
                ring.m_AlphaOverLife = Curve::Linear({{0.3f, 0.9f}, {1, 0}});
                auto& stars = AddBurstOnTop(object, "particle_star", 8, {2.5f, 4.5f}, {0.2f, 0.32f}, {0.35f, 0.5f});
                // The stars are the main system although the ring was made first; the order of
                // these arguments decides it, not that of creation.
                MakeTinted(object, stars, ring);
            }};
}

Template BlastTemplate() {
    return {"Blast", [](SceneObject& object) {
                auto& puffs =
                    AddBurstOnTop(object, "particle_puff", 3, {1.2f, 2.2f}, {0.26f, 0.42f}, {0.3f, 0.45f});
                puffs.Object().SetLocalPosition(c_Up * 0.25f);
                auto& sparks = AddBurstOnTop(object, "particle_star", 4, {3, 5.5f}, {0.2f, 0.34f}, {0.3f, 0.5f});
                sparks.m_ConeAngle = 70;
                MakeTinted(object, puffs, sparks);
            }};
}

// Stars live for up to 1.2 seconds, twice the pooled time, so this effect does without MakeTinted
// and its timer.
void AddCollapse(SceneObject& object, float width) {
    auto& dust = AddBurstOnTop(object, "particle_puff", 18, {4, 9}, {0.6f, 1.15f}, {0.4f, 0.85f});
    dust.m_StartColor = c_Dust;
    auto& stars = AddBurstOnTop(object, "particle_star", 22, {9, 17}, {0.3f, 0.55f}, {0.7f, 1.2f});
    stars.m_StartColor = Palette::c_MultiplyGate;

    for (ParticleSystem* particles : {&dust, &stars}) {
        particles->Object().SetLocalPosition(c_Up * 0.8f);
        // Grows with the castle: a width of 3 gives a radius of 1.
        particles->m_Radius = width / 3;
        particles->m_ConeAngle = 100;
        particles->m_PlaysWhenEnabled = true;
    }
}
