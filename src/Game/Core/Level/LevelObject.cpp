#include "Game/Core/Level/LevelObject.h"

namespace Velmora::Core {

void LevelObject::Initialize(bool isHardLevel, bool /*isInstant*/) {
    if (m_HardLevelModule) m_HardLevelModule->Initialize(isHardLevel);
}

void LevelObject::UnloadLevel(const Callback& onUnloaded, bool /*isInstant*/) {
    if (onUnloaded) onUnloaded();
    // Destruction comes after the drawing, which would show both levels for a frame.
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace Velmora::Core
