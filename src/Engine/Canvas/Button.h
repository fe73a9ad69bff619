// Makes its object's rectangle answer a tap: a press and a release inside it while it is interactable. It stops
// touches either way.
#pragma once

#include "Engine/Motion/Tween.h"
#include "Engine/Scene/SceneObject.h"

class Button : public Component {
public:
    // Running, interactable, and in no group that says otherwise.
    bool CanBeClicked() const;

    // For the pointer: whether a finger is holding the button down.
    void SetHeld(bool isHeld);

    void OnAttached() override;
    void OnDisabled() override;

    Event<> OnClick;
    bool m_IsInteractable = true;
    // What gives while the button is held down. Not the button's own object, whose scale is the game's.
    Ref<SceneObject> m_Face;

private:
    bool m_IsHeld = false;
    Tween m_FaceTween;
};
