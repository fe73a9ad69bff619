// What the touch inputs of both modes do alike: finding what lies under a finger.
#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Core/InputManager.h"

namespace Velmora::Core {

class RayInputManager : public InputManager {
public:
    static Ray GetRay(Vec2 position);
    // No element of the interface covers the point.
    static bool IsPositionUnobstructed(Vec2 position);
    // While it is active, rays test the focus layers in place of the default ones.
    void SetFocusActive(bool isActive) { m_IsFocusActive = isActive; }

    LayerMask m_DefaultLayer = c_AllLayers;
    LayerMask m_FocusLayer = c_AllLayers;

protected:
    RayInputManager() = default;

    std::optional<RayHit> Raycast(const Ray& ray) const;

private:
    bool m_IsFocusActive = false;
};

}  // namespace Velmora::Core
