/*
 * Hands the view over by swapping the priorities 0 and 1 between the two virtual cameras.
 */
#include "Game/Core/Camera/CameraManager.h"

void CameraManager::Initialize() {
    m_FollowCamera->m_Priority = 0;
    m_StartCamera->m_Priority = 1;
}

void CameraManager::StartFollowing(Ref<SceneObject> followTarget) {
    m_FollowCamera->m_Follow = followTarget;
    m_FollowCamera->m_Priority = 1;
    m_StartCamera->m_Priority = 0;
}
