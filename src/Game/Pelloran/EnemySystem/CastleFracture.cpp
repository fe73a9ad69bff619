/*
 * Throws a piece outwards with a random spin, then shrinks it away and deactivates it.
 */
#include "Game/Pelloran/EnemySystem/CastleFracture.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Scene/Random.h"

namespace {
constexpr float c_ShrinkDuration = 2;
}  // namespace

void CastleFracture::Initialize(Vec3 explosionCenter, float force, float disappearDuration) {
    // The added upward vector lifts a piece level with the centre at 45 degrees, with about 1.41
    // times the force.
    m_Rigidbody->AddForce((Normalized(Object().Position() - explosionCenter) + c_Up) * force);
    const float pitch = Random::Range(-1.0f, 1.0f);
    const float yaw = Random::Range(-1.0f, 1.0f);
    m_Rigidbody->AddTorque(Vec3(pitch, yaw, 0) * force);

    Tweens::Scale(this, Object(), 0, c_ShrinkDuration)
        .SetDelay(disappearDuration)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { Object().SetActive(false); });
}
