// Moves the camera on its object to a level's pose, at once or in a glide.
#pragma once

#include "Engine/Render/Camera.h"

class CameraController : public Component {
public:
    // In place of a duration: the usual glide.
    static constexpr float c_UsualGlide = -1;

    void OnCreated() override;

    // The field of view changes at once in either case.
    void SetCameraProperties(const SceneObject& camTransform, float fov, bool isInstant,
                             float overrideLerpDuration);
    void SetCameraProperties(const SceneObject& camTransform, float fov, LayerMask cullingMask);

    // Makes an orthographic camera as wide as it was set up to be high.
    bool m_EqualWidth = false;

private:
    void EqualWidth();

    Ref<Camera> Cam;
    LayerMask m_DefaultCullingMask = c_AllLayers;
    std::vector<Ref<Camera>> m_SubCameras;
};
