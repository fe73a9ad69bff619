// A point of view that the main camera glides to and keeps while it is the running one of highest priority.
#pragma once

#include "Engine/Scene/Component.h"

class VirtualCamera : public Component {
public:
    int m_Priority = 0;
    // When set, the point of view keeps m_FollowOffset from it.
    Ref<SceneObject> m_Follow;
    Vec3 m_FollowOffset{0};
};
