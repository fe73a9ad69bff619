/*
 * Compares the window's shape with the design's and switches things at the sides on or off when
 * that changes.
 */
#include "Scenes/ScreenReach.h"

#include <cmath>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Application.h"

namespace {

constexpr float c_Margin = 0.1f;

}  // namespace

float ScreenReach() {
    const Vec2 size(Screen::Size());
    // A window twice as wide as the design's shape gives (2 - 1) / 2 = 0.5, half a width on each
    // side.
    return (size.x / size.y / Canvas::c_ReferenceAspect - 1) / 2;
}

bool IsWithinReach(float beyond, float reach) { return beyond - c_Margin < reach; }

float BeyondTheDesign(float x) {
    // Negative inside the layout: with a width of 1080, x = 756 gives 0.2 and x = 0 gives -0.5.
    const float width = Canvas::c_ReferenceSize.x;
    return (std::abs(x) - width / 2) / width;
}

void ShownWithinReach::Add(SceneObject& object, float beyond) {
    m_Reach = ScreenReach();
    m_Stands.push_back({object, beyond});
    object.SetActive(IsWithinReach(beyond, m_Reach));
}

void ShownWithinReach::OnFrame() {
    const float reach = ScreenReach();
    if (reach == m_Reach) return;
    m_Reach = reach;
    for (const Stand& stand : m_Stands) {
        // The object may have been destroyed since it was added.
        if (stand.object) stand.object->SetActive(IsWithinReach(stand.beyond, reach));
    }
}
