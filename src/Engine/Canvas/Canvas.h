// The root of a layer of the interface. A canvas with none above it covers the screen, scaled so that the reference
// size just fits; one inside another only gives its part a sorting order of its own. Higher orders are drawn over
// lower ones; within an order, later objects of the hierarchy over earlier ones.
#pragma once

#include "Engine/Scene/Component.h"

class Canvas : public Component {
public:
    // The screen that the game is designed for, in interface units: its shape is the one that the camera frames,
    // and a screen of another shape sees more beside or above it.
    static constexpr Vec2 c_ReferenceSize{1080, 1920};
    static constexpr float c_ReferenceAspect = c_ReferenceSize.x / c_ReferenceSize.y;

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    // The topmost element that takes touches at a screen point; null where the interface lets them through.
    static SceneObject* HitTest(Vec2 screenPoint);
    // True while the canvases are making their geometry.
    static bool IsRebuilding();

    bool IsRoot() const;
    // Places a root canvas over the screen.
    void FitScreen();

    void OnAttached() override;
    void OnCreated() override;
    void OnParentChanged(bool /*keptWorldPlacement*/) override { FitScreen(); }

    int m_SortingOrder = 0;

private:
    bool m_CoversScreen = false;
};
