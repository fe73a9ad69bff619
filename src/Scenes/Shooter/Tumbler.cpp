/*
 * Turns the first touch of a ball into a lasting struck state. The contact plays the sound and
 * sparks, changes the layer, kicks the body and queues a shrink, whose end calls Vanish to play
 * the puff and switch the object off.
 */
#include "Scenes/Shooter/Tumbler.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Core/AudioManager.h"
#include "Game/ShooterGame/ShooterGameShooter.h"
#include "Scenes/Shooter/Arena.h"

namespace {

// A ball from above would only slide a target along; a hop and a backward flip make it topple.
constexpr float c_HopSpeed = 3.5f;
constexpr float c_FlipTorquePerMass = 50;
constexpr float c_TumbleSeconds = 0.9f;
constexpr float c_VanishSeconds = 0.2f;

void Burst(ParticleSystem& particles, Vec3 point) {
    particles.Object().SetPosition(point);
    particles.Play();
}

}  // namespace

void Tumbler::OnContact(const Contact& contact) {
    // A ball can touch again while the object tumbles; the flag keeps that from starting a second
    // kick and shrink.
    if (m_IsStruck || contact.other->Object().Layer() != ShooterGameShooter::c_BallLayer) return;
    m_IsStruck = true;
    Velmora::Core::AudioManager::PlayOneShot("CastleHit1");
    Burst(*m_Sparks, contact.point);

    Object().SetLayer(Arena::c_SceneryLayer);
    auto& body = Object().Require<RigidBody>();
    body.SetVelocity(body.Velocity() + c_Up * c_HopSpeed);
    // Scaled by mass, the torque spins bodies of one shape and size alike, whatever they weigh.
    body.AddTorque(c_Right * (c_FlipTorquePerMass * body.m_Mass));
    Tweens::Scale(this, Object(), 0, c_VanishSeconds)
        .SetDelay(c_TumbleSeconds)
        .SetEase(Ease::InBack)
        .OnComplete([this] { Vanish(); });
}

void Tumbler::Vanish() {
    Burst(*m_Puff, Object().Position());
    Object().SetActive(false);
}
