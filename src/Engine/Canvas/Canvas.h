// The root of a layer of the interface. A canvas with none above it covers the screen, scaled so that the reference
// size just fits; one inside another only gives its part a sorting order of its own. Higher orders are drawn over
// lower ones; within an order, later objects of the hierarchy over earlier ones.
#pragma once

#include <optional>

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

    // The order it is drawn at: one that something else holds it at for a while, or else its own.
    int SortingOrder() const { return m_HeldOrder.value_or(m_SortingOrder); }
    // For one holder at a time, such as another layer that lifts it out of its dimming. Its own order may change
    // meanwhile, as a panel on it opens or closes, and is the one drawn once the hold is let go.
    void HoldOrder(int order) { m_HeldOrder = order; }
    void LetGoOfOrder() { m_HeldOrder.reset(); }

    // Its own, which its builder sets and a panel on it may change.
    int m_SortingOrder = 0;

private:
    bool m_CoversScreen = false;
    std::optional<int> m_HeldOrder;
};
