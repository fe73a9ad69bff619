// Switches the view from a starting camera to one that follows a target.
#pragma once

#include "Engine/Render/VirtualCamera.h"

class CameraManager : public Component {
public:
    void Initialize();
    void StartFollowing(Ref<SceneObject> followTarget);

    Ref<VirtualCamera> m_FollowCamera;
    Ref<VirtualCamera> m_StartCamera;
    Ref<SceneObject> m_Camera;
};
