/*
 * Turns touches into cannon shots: a touch that starts off the canvas begins an aim, each slide
 * turns the cannon and redraws the line, and lifting the finger fires. The line and the ball both
 * start from Muzzle and Velocity, which follow the cannon's current rotation, so they agree as
 * long as nothing turns it in between.
 */
#include "playtest/Gallery/SlideGunner.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Core/InputControls/SlideController.h"

namespace {

constexpr float c_Gravity = 9.81f;
constexpr float c_BallSpeed = 22;
constexpr Vec3 c_Muzzle{0, 0.55f, 1};
constexpr float c_DegreesPerUnit = 22;
constexpr float c_RestingElevation = 8;
constexpr float c_HighestElevation = 40;

}  // namespace

void SlideGunner::OnCreated() {
    SlideController::OnStartTouch.Subscribe(this, [this] {
        // A touch that begins on the canvas leaves this false, so its slide and its release are
        // ignored too.
        m_IsAiming = !Canvas::HitTest(Input::PointerPosition());
        if (m_IsAiming) m_Aim->ResetLine();
    });
    SlideController::OnSlide.Subscribe(this, &SlideGunner::Aim);
    SlideController::OnFinishTouch.Subscribe(this, &SlideGunner::Fire);
}

void SlideGunner::Aim(Vec2 displacement) {
    if (!m_IsAiming) return;
    const Vec2 turn = displacement * c_DegreesPerUnit;
    // A slide of 1 upwards gives 8 + 22 = 30 degrees, and one of 2 would give 52 but stops at 40.
    // The angle is negated because a positive turn about x dips the barrel.
    Object().SetRotation(Euler(-std::clamp(c_RestingElevation + turn.y, 0.0f, c_HighestElevation), turn.x, 0));

    // The line's distance is also its flight time, so time is stretched until the ball covers a unit in a second.
    m_Aim->DrawLine(Velocity() / c_BallSpeed, c_Gravity / (c_BallSpeed * c_BallSpeed), Muzzle());
}

void SlideGunner::Fire() {
    if (!m_IsAiming) return;
    SceneObject& ball = PoolScript::Instance()->GetPooledObject(m_Ball);
    ball.SetPosition(Muzzle());
    ball.Require<RigidBody>().SetVelocity(Velocity());
    EndAim();
}

void SlideGunner::EndAim() {
    // Clears the flag and leaves early if no aim was under way, so disabling an idle cannon does
    // not touch the line.
    if (!std::exchange(m_IsAiming, false)) return;
    m_Aim->m_Line->m_Points.clear();
    m_Aim->IndicatorDeactivate();
}

Vec3 SlideGunner::Muzzle() const { return Object().ToWorld(c_Muzzle); }

Vec3 SlideGunner::Velocity() const { return Object().Rotation() * Vec3(0, 0, c_BallSpeed); }
