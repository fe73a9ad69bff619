/*
 * Picks an object at the press and stays with it: drags go to it wherever the pointer moves, until
 * the release. Nothing is picked without a main camera or where the canvas is hit.
 */
#include "Engine/Physics/ColliderPointer.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

namespace {

SceneObject* ObjectUnderPointer() {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 point = Input::PointerPosition();
    if (!camera || Canvas::HitTest(point)) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenRay(point), camera->m_Far, camera->m_CullingMask);
    return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace

void ColliderPointer::Step() {
    // A new press while an object is still held means that the release came in between, so the old
    // object is told first.
    if (m_Pressed && (!Input::IsPointerHeld() || Input::WasPointerPressed())) {
        std::exchange(m_Pressed, {})->Send(&Component::OnPointerReleased);
    }
    if (Input::WasPointerPressed()) {
        m_Pressed = ObjectUnderPointer();
        if (m_Pressed) m_Pressed->Send(&Component::OnPointerPressed);
    } else if (m_Pressed) {
        m_Pressed->Send(&Component::OnPointerDragged);
    }
}
