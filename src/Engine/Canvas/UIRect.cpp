/*
 * Computes an element's rectangle from its anchors, its pivot, a size delta and a stored copy of
 * the parent's bounds. Once OnAttached has read the parent, changes to these go through Reshape,
 * which moves the object along with its anchor point. If the rectangle itself has changed, Reshape
 * also refits the rectangles below, which do the same in turn, and invalidates a layout on the
 * direct parent.
 */
#include "Engine/Canvas/UIRect.h"

#include "Engine/Canvas/VerticalLayout.h"
#include "Engine/Scene/SceneObject.h"

namespace {

constexpr float c_SmallestTouchableScale = 1e-4f;

// The rectangle that the children of an object are anchored to, in its own units.
Bounds2 BoundsOf(const SceneObject* object) {
    if (!object) return {};
    if (const auto* rect = object->Get<UIRect>()) return rect->LocalBounds();
    // Only the size is passed on from above, not the pivot: a parent 200 wide gives -100 to 100
    // here, wherever its own pivot lies.
    const Vec2 half = BoundsOf(object->Parent()).Size() / 2.0f;
    return {-half, half};
}

}  // namespace

// Makes a change that keeps the anchored position, and lets those who depend on the rectangle follow.
template <class Change>
void UIRect::Reshape(Change change) {
    // Both are taken before the change, since they are computed from the very fields that it
    // alters.
    const Vec2 anchorPoint = AnchorPoint();
    const Bounds2 bounds = LocalBounds();
    change();
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(AnchorPoint() - anchorPoint, 0));
    // Ends the walk down the tree: with equal local bounds, the anchor points of the children have
    // not moved either.
    if (LocalBounds() == bounds) return;
    FitChildren(Object());
    InvalidateParentLayout();
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] { m_Anchors = {min, max}; });
}

void UIRect::Stretch(Vec2 margin) {
    Reshape([&] {
        m_Anchors = {Vec2(0), Vec2(1)};
        m_SizeDelta = -2.0f * margin;
    });
    // In a parent from -50 to 50, with a margin of 10 and a pivot of 0, the anchor point is -50
    // and the pivot goes to -40; the size of 80 then ends at 40.
    SetAnchoredPosition(margin * (1.0f - 2.0f * m_Pivot));
}

void UIRect::SetPivot(Vec2 pivot) {
    Reshape([&] { m_Pivot = pivot; });
}

Vec2 UIRect::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - AnchorPoint(); }

void UIRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({AnchorPoint() + position, Object().LocalPosition().z});
}

Vec2 UIRect::Size() const { return m_ParentBounds.Size() * m_Anchors.Size() + m_SizeDelta; }

void UIRect::SetSize(Vec2 size) {
    // Stores only what the anchors do not supply: a width of 150 between anchors 200 apart is a
    // delta of -50.
    Reshape([&] { m_SizeDelta = size - m_ParentBounds.Size() * m_Anchors.Size(); });
}

void UIRect::SetWidth(float width) { SetSize({width, Size().y}); }

void UIRect::SetHeight(float height) { SetSize({Size().x, height}); }

Bounds2 UIRect::LocalBounds() const {
    const Vec2 size = Size();
    return {-m_Pivot * size, (1.0f - m_Pivot) * size};
}

Bounds2 UIRect::ScreenBounds() const {
    Bounds2 bounds = c_NoBounds;
    for (const Vec2 corner : LocalBounds().Corners()) bounds.Include(Object().ToWorld({corner, 0}));
    return bounds;
}

bool UIRect::ContainsScreenPoint(Vec2 point) const {
    const Vec3 scale = glm::abs(Object().Scale());
    // The scale is tested first, so that one near zero never reaches the conversion to local
    // units.
    return std::min(scale.x, scale.y) > c_SmallestTouchableScale &&
           LocalBounds().Contains(Object().ToLocal({point, Object().Position().z}));
}

void UIRect::OnAttached() {
    m_ParentBounds = BoundsOf(Object().Parent());
    // An object that has been placed stays there; a new one starts on its anchors.
    if (Object().LocalPosition() == c_Zero) SetAnchoredPosition(Vec2(0));
    FitChildren(Object());
}

void UIRect::OnParentChanged(bool keptWorldPlacement) {
    const Vec3 position = Object().LocalPosition();
    FitParent();
    // FitParent has shifted the object along with its anchor point; when the world placement was
    // kept, that shift is taken back.
    if (keptWorldPlacement) Object().SetLocalPosition(position);
    InvalidateParentLayout();
}

void UIRect::FitChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        // A child with a rectangle looks after its own descendants through Reshape; one without is
        // only passed through.
        auto* rect = child->Get<UIRect>();
        rect ? rect->FitParent() : FitChildren(*child);
    }
}

Vec2 UIRect::AnchorPoint() const {
    return m_ParentBounds.min + m_ParentBounds.Size() * (m_Anchors.min + m_Anchors.Size() * m_Pivot);
}

void UIRect::FitParent() {
    Reshape([&] { m_ParentBounds = BoundsOf(Object().Parent()); });
}

void UIRect::InvalidateParentLayout() const {
    const SceneObject* parent = Object().Parent();
    if (auto* layout = parent ? parent->Get<VerticalLayout>() : nullptr) layout->Invalidate();
}
