// The root of a level: what the session needs to know of it.
#pragma once

#include <vector>

#include "Game/Core/Level/HardLevelModule.h"
#include "Game/Core/Level/TutorialData.h"

namespace Velmora::Core {

class LevelObject : public Component {
public:
    const std::vector<TutorialData>& GetTutorialData() const { return m_TutorialData; }
    Ref<SceneObject> GetLevelCameraTransform() const { return m_LevelCameraTransform; }
    int GetLevelMoveCountTarget() const { return m_MoveCountTarget; }
    float GetLevelCameraFOV() const { return m_CameraFOV; }

    void Initialize(bool isHardLevel, bool isInstant);
    void LoadLevel(bool /*isInstant*/) {}
    // Calls back first, so the level that follows is made while this one still exists.
    void UnloadLevel(const Callback& onUnloaded, bool isInstant);

    static inline Event<> OnLevelDestroyed;

    int m_LevelDifficulty = 0;
    std::vector<TutorialData> m_TutorialData;
    // Optional, like the camera pose.
    Ref<HardLevelModule> m_HardLevelModule;
    Ref<SceneObject> m_LevelCameraTransform;
    float m_CameraFOV = 15;
    // The commander's health in a battle.
    int m_MoveCountTarget = 15;
};

}  // namespace Velmora::Core
