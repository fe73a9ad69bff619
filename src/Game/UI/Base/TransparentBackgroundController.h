// The dimmed backdrop behind a panel, which can also catch taps on the dimmed area. It starts hidden. It belongs on
// an object that stays active, since its fade outlasts the panel.
#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"

class TransparentBackgroundController : public Component {
public:
    void OnCreated() override;

    // Replaces whatever change is under way. Whether touches are blocked is up to the image alone.
    void SetTransparentBackground(bool isActive, float duration, bool isInstant, bool blockRaycast);

    // These three need the button.
    void AddListener(const Referable* owner, Callback listener);
    void RemoveListeners();
    void SetInteractibility(bool isInteractable);

    // Its colour at creation is the fully dimmed one.
    Ref<Image> m_Background;
    // Optional: answers from the end of a fade-in until the start of a fade-out.
    Ref<Button> m_Button;

private:
    Sequence FadeSequence(float targetAlpha, float duration);
    void SetAlpha(float alpha);
    void SettleAt(float alpha);

    Color m_BackgroundColor;
    SequenceHandle m_FadeSequence;
};
