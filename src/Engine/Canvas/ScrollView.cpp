/*
 * Scrolls by shifting the content's local position; the offset is read back from the scene rather
 * than stored. Hold, Drag and TurnWheel change the velocity, and the latter two also the offset,
 * while Settle applies a requested position or, unless the view is held, glides on. Each shift
 * goes through SetOffset, which clamps it to the range.
 */
#include "Engine/Canvas/ScrollView.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

namespace {

// Speeds are in canvas units per second.
constexpr float c_RestingSpeed = 10;
constexpr float c_GlidingSpeed = 150;
constexpr float c_TopSpeed = 9000;
// Per second: how fast a glide dies away, and how fast the measured speed follows the finger.
constexpr float c_Friction = 3;
constexpr float c_Grip = 25;
constexpr float c_WheelStep = 160;

}  // namespace

float ScrollView::NormalizedPosition() const {
    if (m_RequestedPosition) return *m_RequestedPosition;
    // With a range of 300 and an offset of 75 this gives 0.75. Content that fits into the view
    // counts as being at its top.
    return m_Content && Range() > 0 ? Clamp01(1 - Offset() / Range()) : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    // Kept until Settle, which applies it once more, because the range may have changed with the
    // content's height by then.
    m_RequestedPosition = Clamp01(position);
    m_Velocity = 0;
    if (m_Content) SetOffset((1 - *m_RequestedPosition) * Range());
}

bool ScrollView::IsGliding() const { return std::abs(m_Velocity) > c_GlidingSpeed; }

void ScrollView::Hold() {
    m_IsHeld = true;
    m_Velocity = 0;
}

void ScrollView::Drag(float distance) {
    if (!m_Content) return;
    SetOffset(Offset() + distance);
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    const float speed = std::clamp(distance / seconds, -c_TopSpeed, c_TopSpeed);
    // The old velocity's weight depends on the frame's length: at 1/60 s it is exp(-25 / 60),
    // about 0.66, so one uneven frame does not decide the glide.
    m_Velocity = Lerp(speed, m_Velocity, std::exp(-c_Grip * seconds));
}

void ScrollView::TurnWheel(float notches) {
    m_Velocity = 0;
    if (m_Content) SetOffset(Offset() - notches * c_WheelStep);
}

void ScrollView::Settle() {
    if (!m_Content) return;
    if (m_RequestedPosition) SetNormalizedPosition(*m_RequestedPosition);
    m_RequestedPosition.reset();
    if (m_IsHeld) return;

    const float offset = Offset() + m_Velocity * Time::UnscaledDelta();
    SetOffset(offset);
    m_Velocity *= std::exp(-c_Friction * Time::UnscaledDelta());
    // Tests the offset from before the clamping, so that a glide which runs past either end stops
    // there.
    if (offset < 0 || offset > Range() || std::abs(m_Velocity) < c_RestingSpeed) m_Velocity = 0;
}

void ScrollView::OnAttached() { m_Rect = Object().GetOrAdd<UIRect>(); }

void ScrollView::OnEnabled() { Runtime::System<Roster<ScrollView>>().Join(*this); }

void ScrollView::OnDisabled() {
    Runtime::System<Roster<ScrollView>>().Leave(*this);
    m_Velocity = 0;
}

// Adds up local positions, because world positions say nothing while a panel above is scaled to nothing.
float ScrollView::Offset() const {
    // The content need not be a direct child: the walk adds up each step between it and this
    // object, whose own position does not count.
    float top = m_Content->LocalBounds().max.y;
    for (const SceneObject* part = &m_Content->Object(); part && part != &Object(); part = part->Parent()) {
        top += part->LocalPosition().y;
    }
    return top - m_Rect->LocalBounds().max.y;
}

float ScrollView::Range() const { return std::max(m_Content->Size().y - m_Rect->Size().y, 0.0f); }

void ScrollView::SetOffset(float offset) {
    const float shift = std::clamp(offset, 0.0f, Range()) - Offset();
    SceneObject& content = m_Content->Object();
    if (shift != 0) content.SetLocalPosition(content.LocalPosition() + c_Up * shift);
}
