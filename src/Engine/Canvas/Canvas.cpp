/*
 * Fits root canvases to the screen and passes questions about the whole interface to the canvas
 * system.
 */
#include "Engine/Canvas/Canvas.h"

#include "Engine/Canvas/CanvasRaycaster.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/UIRect.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Application.h"

float Canvas::ScaleFactor() {
    const Vec2 fit = Vec2(Screen::Size()) / c_ReferenceSize;
    // The smaller ratio lets the whole reference size fit: a screen of 1080 by 2400 gives min(1,
    // 1.25) = 1, and a canvas 2400 units high.
    return std::min(fit.x, fit.y);
}

SceneObject* Canvas::HitTest(Vec2 screenPoint) { return Runtime::System<CanvasSystem>().HitTest(screenPoint); }

bool Canvas::IsRebuilding() { return Runtime::System<CanvasSystem>().IsRebuilding(); }

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>(); }

void Canvas::FitScreen() {
    auto& rect = Object().Require<UIRect>();
    // Remembers the earlier role, so that only a canvas that has just stopped being a root is
    // reset.
    const bool coveredScreen = std::exchange(m_CoversScreen, IsRoot());
    if (m_CoversScreen) {
        const Vec2 screen = Screen::Size();
        rect.SetSize(screen / ScaleFactor());
        Object().SetLocalScale(ScaleFactor());
        Object().SetPosition({screen * rect.Pivot(), 0});
    } else if (coveredScreen) {
        // The canvas that it now lies in does the scaling.
        Object().SetLocalScale(1);
        rect.Stretch();
    }
}

void Canvas::OnAttached() {
    Object().GetOrAdd<UIRect>();
    Object().GetOrAdd<CanvasRaycaster>();
    // Canvases below may have been roots until now and have to give up their own scaling.
    for (const auto& canvas : Object().GetAllInChildren<Canvas>(true)) canvas->FitScreen();
}

void Canvas::OnCreated() { Runtime::System<CanvasSystem>().Add(*this); }
