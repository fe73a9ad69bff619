/*
 * Launches physics balls from the main camera and discards them once they stray too far or fall
 * too low. Each ball is a child of the shooter's object, so the children serve as the list of live
 * balls, and anything else parented there would be removed as one.
 */
#include "Game/ShooterGame/ShooterGameShooter.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Camera.h"
#include "Game/Core/AudioManager.h"

namespace {

constexpr float c_BallSize = 0.3f;
constexpr float c_BallSpeed = 100;

// Switched off at once, since it would go on hitting things until the end of the frame.
void Remove(SceneObject& ball) {
    ball.SetActive(false);
    ball.Destroy();
}

}  // namespace

void ShooterGameShooter::ShootBall() {
    const Camera& camera = *Camera::Main();
    const Vec3 origin = camera.Object().Position();
    // A point at depth 1 under the pointer, less the camera's position, gives the line of fire.
    const Vec3 direction = Normalized(camera.ScreenToWorld({Input::PointerPosition(), 1}) - origin);

    SceneObject& ball = Object().AddChild("Ball");
    ball.SetLayer(c_BallLayer);
    ball.SetLocalScale(c_BallSize);
    ball.SetPosition(origin);
    ball.Add<SphereCollider>();
    auto& body = ball.Add<RigidBody>();
    // At 50 physics steps a second a ball covers 2 units a step, far more than its size of 0.3, so
    // it could skip past a thin target between steps.
    body.m_IsContinuous = true;
    body.SetVelocity(direction * c_BallSpeed);

    Velmora::Core::AudioManager::PlayOneShot("Shoot");
    OnShot.Raise(ball);
}

void ShooterGameShooter::RemoveBalls() {
    for (SceneObject* ball : Object().Children()) Remove(*ball);
}

void ShooterGameShooter::OnFrame() {
    for (SceneObject* ball : Object().Children()) {
        const Vec3 position = ball->LocalPosition();
        if (glm::length(position) > m_PlayRadius || position.y < m_LowestHeight) Remove(*ball);
    }
}
