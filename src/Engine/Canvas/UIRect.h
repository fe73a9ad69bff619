// The rectangle of an interface element, in canvas units. Its object's position is the pivot, so that the
// element's world position is its place on the screen in pixels. When the parent's rectangle changes, the element
// keeps its distance from its anchors. An object without a rectangle passes on the size of the one above it,
// centred on its own position.
#pragma once

#include "Engine/Scene/Component.h"

class UIRect : public Component {
public:
    // Anchors are shares of the parent's rectangle, (0, 0) at its bottom left; at first both are its centre.
    // Setting them keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    const Bounds2& Anchors() const { return m_Anchors; }
    // Fills the parent, but for a margin.
    void Stretch(Vec2 margin = Vec2(0));

    Vec2 Pivot() const { return m_Pivot; }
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
    // The upright box around the element as it is turned and scaled.
    Bounds2 ScreenBounds() const;
    // Never true for an element that is scaled to nothing.
    bool ContainsScreenPoint(Vec2 point) const;

    void OnAttached() override;
    void OnEnabled() override { InvalidateParentLayout(); }
    void OnDisabled() override { InvalidateParentLayout(); }
    void OnParentChanged(bool keptWorldPlacement) override;

private:
    static constexpr float c_DefaultSize = 100;

    static void FitChildren(const SceneObject& parent);

    Vec2 AnchorPoint() const;
    template <class Change>
    void Reshape(Change change);
    void FitParent();
    void InvalidateParentLayout() const;

    // The position is not among these: it is the local position of the object, whoever sets that.
    Bounds2 m_Anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 m_Pivot{0.5f};
    // The size beyond the distance between the anchors.
    Vec2 m_SizeDelta{c_DefaultSize};
    Bounds2 m_ParentBounds;
};
