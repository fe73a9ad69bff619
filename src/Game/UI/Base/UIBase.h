// An element of the interface: it shows itself with a pop and hides itself with a shrink. The later request always
// wins, and the callback of the one that it interrupts is dropped.
#pragma once

#include "Engine/Canvas/UIRect.h"

namespace Velmora::UI {

class UIBase : public Component {
public:
    enum class OpenAnimationType { Center, FromTop, FromBottom, FromLeft, FromRight };

    void OnAttached() override;
    void OnCreated() override;

    virtual void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0);
    virtual void ClosePanel(bool isImmediate = false, Callback onClosed = {});
    // Opens or closes, animated.
    void SetOpen(bool isOpen);
    void SetActive(bool isActive);

    // Where the element was on the screen when it was first set up.
    Vec3 DefaultPos() const { return m_DefaultPos; }

    // Every type plays the same pop.
    OpenAnimationType m_OpenAnimationType = OpenAnimationType::Center;
    // Optional: pops and shrinks in place of the element's own rectangle.
    Ref<UIRect> m_OverrideRectTransfrom;
    float m_ActivateDuration = 0.3f;

protected:
    UIBase() = default;

    void SetupInitialParameters();

    Ref<UIRect> m_RectTransform;

private:
    SceneObject& AnimatedObject() const;

    Vec3 m_DefaultPos = c_Zero;
};

}  // namespace Velmora::UI
