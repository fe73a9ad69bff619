/*
 * Remembers the culling mask that the camera was created with and puts it back on each move that
 * is not given a mask.
 */
#include "Game/Core/Camera/CameraController.h"

#include "Engine/Motion/Tweens.h"

namespace {

constexpr float c_UsualGlideSeconds = 0.5f;

}  // namespace

void CameraController::OnCreated() {
    Cam = Object().Require<Camera>();
    m_DefaultCullingMask = Cam->m_CullingMask;
    if (m_EqualWidth) EqualWidth();
}

// An orthographic view is as wide as its size times the aspect: 5 at an aspect of 0.5 becomes 10,
// and 10 * 0.5 is 5 again.
void CameraController::EqualWidth() { Cam->m_OrthographicSize /= Cam->Aspect(); }

void CameraController::SetCameraProperties(const SceneObject& camTransform, float fov, bool isInstant,
                                           float overrideLerpDuration) {
    if (isInstant) {
        SetCameraProperties(camTransform, fov, m_DefaultCullingMask);
        return;
    }
    // The exact comparison works because c_UsualGlide is a constant that callers pass unchanged.
    const float duration = overrideLerpDuration == c_UsualGlide ? c_UsualGlideSeconds : overrideLerpDuration;
    Tweens::Kill(Object());
    Tweens::Move(this, Object(), camTransform.Position(), duration).SetEase(Ease::InOutSine);
    Tweens::Rotate(this, Object(), camTransform.Rotation(), duration).SetEase(Ease::InOutSine);
    Cam->m_FieldOfView = fov;
    Cam->m_CullingMask = m_DefaultCullingMask;
}

void CameraController::SetCameraProperties(const SceneObject& camTransform, float fov, LayerMask cullingMask) {
    // A glide still under way would otherwise keep pulling the object away from the pose set here.
    Tweens::Kill(Object());
    Object().SetPosition(camTransform.Position());
    Object().SetRotation(camTransform.Rotation());
    Cam->m_FieldOfView = fov;
    Cam->m_CullingMask = cullingMask;
}
