// The rectangle of an interface element, in canvas units. Its object's position is the pivot, so that the
// element's world position is its place on the screen in pixels. When the parent's rectangle changes, the element
// keeps its distance from its anchors.
#pragma once

#include "Engine/Scene/Component.h"

class UIRect : public Component {
public:
    // Anchors are shares of the parent's rectangle, (0, 0) at its bottom left; at first both are its centre.
    // Setting them keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    // Fills the parent, but for a margin.
    void Stretch(Vec2 margin = Vec2(0));

    Vec2 Pivot() const;
    // Keeps the anchored position.
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    // These keep the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    // Around the pivot, in the object's own units.
    Bounds2 LocalBounds() const;
    Bounds2 ScreenBounds() const;
};
