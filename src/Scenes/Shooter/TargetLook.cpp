/*
 * Answers a reported hit with a sound and sparks, then hands the target to the scenery layer and
 * queues a shrink. When the shrink ends, a puff plays where the target is and the object is
 * switched off.
 */
#include "Scenes/Shooter/TargetLook.h"

#include "Engine/Motion/Tweens.h"
#include "Game/Core/AudioManager.h"
#include "Game/ShooterGame/ShooterGameTarget.h"
#include "Scenes/Shooter/Arena.h"

namespace {

constexpr float c_TumbleSeconds = 0.9f;
constexpr float c_VanishSeconds = 0.2f;

void Burst(ParticleSystem& particles, Vec3 point) {
    particles.Object().SetPosition(point);
    particles.Play();
}

}  // namespace

void TargetLook::OnCreated() { ShooterGameTarget::OnHit.Subscribe(this, &TargetLook::OnHit); }

void TargetLook::OnHit(SceneObject& target, Vec3 point) {
    // The event tells of hits on other targets too, and those are passed over here.
    if (&target != &Object()) return;
    Velmora::Core::AudioManager::PlayOneShot("CastleHit1");
    Burst(*m_Sparks, point);
    target.SetLayer(Arena::c_SceneryLayer);
    Tweens::Scale(this, target, 0, c_VanishSeconds)
        .SetDelay(c_TumbleSeconds)
        .SetEase(Ease::InBack)
        .OnComplete([this] {
            Burst(*m_Puff, Object().Position());
            Object().SetActive(false);
        });
}
