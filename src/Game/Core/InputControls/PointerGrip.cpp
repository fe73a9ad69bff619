/*
 * Projects the pointer at the held object's own depth and remembers the offset between them.
 */
#include "Game/Core/InputControls/PointerGrip.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"

void PointerGrip::Take(const SceneObject& object) {
    // Comes first, since PointerWorldPoint reads this depth.
    m_ZCoord = Camera::Main()->WorldToScreen(object.Position()).z;
    m_Offset = object.Position() - PointerWorldPoint();
}

Vec3 PointerGrip::PointerWorldPoint() const {
    return Camera::Main()->ScreenToWorld({Input::PointerPosition(), m_ZCoord});
}
