/*
 * Keeps a roster of the enabled marks and tests their places on the screen against a given area. A
 * mark joins when enabled and leaves when disabled, so hidden ones don't count.
 */
#include "Scenes/Effects/Legible.h"

#include "Engine/Render/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"

bool Legible::AnyWithin(const Bounds2& screenArea) {
    bool isWithin = false;
    Runtime::System<Roster<Legible>>().ForEach([&](const Legible& legible) {
        // Once one is found, the rest are passed over without being projected. The picture is
        // checked first, as ScreenBounds needs it.
        isWithin = isWithin || (legible.m_Picture && legible.ScreenBounds().Overlaps(screenArea));
    });
    return isWithin;
}

void Legible::OnEnabled() { Runtime::System<Roster<Legible>>().Join(*this); }

void Legible::OnDisabled() { Runtime::System<Roster<Legible>>().Leave(*this); }

// The picture faces the camera, so its width on the screen is its width in the world there.
Bounds2 Legible::ScreenBounds() const {
    const Camera& camera = *Camera::Main();
    const SceneObject& object = m_Picture->Object();
    const Vec2 middle(camera.WorldToScreen(object.Position()));
    const Vec2 edge(
        camera.WorldToScreen(object.Position() + c_Right * (m_Picture->m_Size.x * object.Scale().x / 2)));
    // Half the width serves for the height too, so the bounds are square.
    const float radius = glm::distance(middle, edge);
    return {middle - radius, middle + radius};
}
