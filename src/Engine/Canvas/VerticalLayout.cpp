/*
 * Places each child by the depth reached so far, and does so again only after Invalidate or when
 * the compared inputs differ.
 */
#include "Engine/Canvas/VerticalLayout.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"

bool VerticalLayout::ArrangeIfChanged() {
    const Inputs inputs{{m_Spacing, m_PaddingTop, m_PaddingBottom}, Object().Children().size()};
    if (m_Arranged == inputs) return false;
    Arrange();
    // Stored after Arrange, because resizing a child there invalidates this very layout and would
    // wipe it.
    m_Arranged = inputs;
    return true;
}

void VerticalLayout::OnAttached() { Object().GetOrAdd<UIRect>(); }

void VerticalLayout::OnEnabled() {
    Runtime::System<Roster<VerticalLayout>>().Join(*this);
    Invalidate();
}

void VerticalLayout::OnDisabled() { Runtime::System<Roster<VerticalLayout>>().Leave(*this); }

// The children are anchored to the top, so they stay in place when the object takes its new height.
void VerticalLayout::Arrange() {
    float depth = m_PaddingTop;
    float gap = 0;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->Get<UIRect>();
        if (!rect || !child->IsActiveSelf()) continue;

        const Vec2 size = rect->Size();
        const float halfSpan = rect->Anchors().Size().x / 2;
        rect->SetAnchors({0.5f - halfSpan, 1}, {0.5f + halfSpan, 1});
        // The anchors now span no height, so the height measured before has to come from the size
        // delta alone.
        rect->SetHeight(size.y);
        depth += std::exchange(gap, m_Spacing) + size.y;
        const Vec2 pivot = rect->Pivot();
        const float extraWidth = size.x - 2 * halfSpan * Object().Require<UIRect>().Size().x;
        // With a top padding of 10 and a height of 40 the depth is 50; a pivot of 0.5 gives 20 -
        // 50 = -30, the child's centre.
        rect->SetAnchoredPosition({(pivot.x - 0.5f) * extraWidth, pivot.y * size.y - depth});
    }
    Object().Require<UIRect>().SetHeight(depth + m_PaddingBottom);
}
