/*
 * Each running instance stands in a roster. Advance first follows the target, then, if this one
 * wins on priority, blends the main camera from where it stood towards this object's placement.
 * The start is captured on taking charge and dropped on losing it, so a later return glides from
 * wherever the camera is then.
 */
#include "Engine/Render/VirtualCamera.h"

#include "Engine/Render/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"

namespace {
constexpr float c_GlideSeconds = 1;
}

void VirtualCamera::OnEnabled() {
    Runtime::System<Roster<VirtualCamera>>().Join(*this);
    StartAdvancing();
}

void VirtualCamera::OnDisabled() {
    Runtime::System<Roster<VirtualCamera>>().Leave(*this);
    StopAdvancing();
    m_Glide.reset();
}

bool VirtualCamera::IsInCharge() const {
    const VirtualCamera* best = nullptr;
    Runtime::System<Roster<VirtualCamera>>().ForEach([&](const VirtualCamera& candidate) {
        // With >=, a candidate visited later replaces an equal one: of priorities 5 and 5, the
        // second is kept.
        if (!best || candidate.m_Priority >= best->m_Priority) best = &candidate;
    });
    return best == this;
}

void VirtualCamera::Advance(float seconds) {
    if (m_Follow) Object().SetPosition(m_Follow->Position() + m_FollowOffset);

    const Ref<Camera> camera = Camera::Main();
    if (!camera || !IsInCharge()) {
        m_Glide.reset();
        return;
    }

    SceneObject& eye = camera->Object();
    if (!m_Glide) m_Glide = Glide{eye.Position(), eye.Rotation(), 0};
    m_Glide->progress = Clamp01(m_Glide->progress + seconds / c_GlideSeconds);
    const float share = SmoothStep(m_Glide->progress);
    // Once progress has reached 1 the share stays 1, so the camera then simply copies this
    // object's placement.
    eye.SetPosition(Lerp(m_Glide->fromPosition, Object().Position(), share));
    eye.SetRotation(Slerp(m_Glide->fromRotation, Object().Rotation(), share));
}
