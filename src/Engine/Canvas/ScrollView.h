// Clips what is below its object to its rectangle, and moves the content up and down by drag and wheel. An
// element that lies more than the view's height outside the view is skipped with all that is below it, so an object
// that only groups others should have no rectangle, or one that covers them.
#pragma once

#include <optional>

#include "Engine/Canvas/UIRect.h"

class ScrollView : public Component {
public:
    // 0 shows the content's bottom, 1 its top. A position that is set holds for the content's next layout.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // For the pointer. Distances are in the view's own units; a positive one moves the content up.
    bool IsHeld() const { return m_IsHeld; }
    bool IsGliding() const;
    void Hold();
    void Drag(float distance);
    void LetGo() { m_IsHeld = false; }
    void TurnWheel(float notches);

    // For the layout step: glides on, and keeps the content within its range.
    void Settle();

    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<UIRect> m_Content;

private:
    // How far the content has been moved up from showing its top, and how far it can be.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);

    Ref<UIRect> m_Rect;
    std::optional<float> m_RequestedPosition;
    float m_Velocity = 0;
    bool m_IsHeld = false;
};
