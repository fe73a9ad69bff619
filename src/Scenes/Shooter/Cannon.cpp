#include "Scenes/Shooter/Cannon.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/ModelRenderer.h"
#include "Scenes/Shooter/BallLook.h"

namespace {

// The time that a ball takes to the front of the arena.
constexpr float c_MergeSeconds = 0.165f;
// Drawn at its true size, a ball is hard to follow, and far away it would be a speck.
constexpr float c_BallLookScale = 1.25f;
constexpr float c_LeastBallHeight = 0.036f;
// Gold, since white would be lost against the sky and the pale stands.
constexpr Color c_TrailColor = Color::Hex(0xFFD23F).WithAlpha(0.85f);
// Enough to roll a ball out of the arena after it has hit a stand.
constexpr float c_BallBounciness = 0.1f;
constexpr float c_Recoil = 0.4f;
constexpr float c_AimHeldSeconds = 0.7f;
constexpr float c_RecoverySeconds = 0.35f;
// The gun shows only this share of the aim's rise, since its wheels tilt with it.
constexpr float c_ShownRise = 0.35f;

}  // namespace

void Cannon::OnCreated() { m_Shooter->OnShot.Subscribe(this, &Cannon::OnShot); }

void Cannon::OnShot(SceneObject& ball) {
    Kick(ball.Position() + ball.Require<RigidBody>().Velocity() * c_MergeSeconds - Object().Position());
    ball.Require<Collider>().m_Bounciness = c_BallBounciness;

    SceneObject& look = ball.AddChild("Look");
    look.SetPosition(m_Smoke->Object().Position());
    look.Add<ModelRenderer>(Model::Load("cannonball"));
    auto& trail = look.Add<TrailRenderer>();
    trail.m_Seconds = 0.2f;
    trail.m_Color = c_TrailColor;
    auto& size = look.Add<BallLook>();
    size.m_Scale = c_BallLookScale;
    size.m_LeastHeight = c_LeastBallHeight;
    size.m_Trail = trail;
    size.m_TrailWidth = 0.75f;
    size.Fit();

    // A ball that strikes early starts to spin, which would fling a look that is still apart from it.
    const Ref<SceneObject> body = ball;
    const Vec3 offset = look.Position() - ball.Position();
    Tweens::Value(
        this, look, [] { return 1.0f; },
        [body, offset, &look](float share) { look.SetPosition(body->Position() + offset * share); }, 0,
        c_MergeSeconds)
        .SetEase(Ease::Linear);
}

void Cannon::Kick(Vec3 aim) {
    Object().SetRotation(LookRotation({aim.x, std::max(aim.y, 0.0f) * c_ShownRise, aim.z}));
    Tweens::Kill(Object());
    Tweens::Rotate(this, Object(), c_NoRotation, c_RecoverySeconds)
        .SetDelay(c_AimHeldSeconds)
        .SetEase(Ease::InOutSine);

    Tweens::Kill(*m_Gun);
    m_Gun->SetLocalPosition(-c_Forward * c_Recoil);
    Tweens::LocalMove(this, *m_Gun, c_Zero, c_RecoverySeconds);
    m_Smoke->Play();
}
