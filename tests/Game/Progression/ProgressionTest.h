// The base of tests that wire a screen's parts without its looks.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"
#include "Support/FakeAdsLayer.h"
#include "Support/RuntimeTest.h"

class ProgressionTest : public RuntimeTest {
protected:
    using UIButton = Velmora::UI::UIButton;

    static SceneObject& Group() { return SceneObject::Create("Part"); }

    // The object is switched on or off before the component is added, so a part wanted inactive
    // never joins an active object.
    template <class T>
    static T& Part(bool isActive = true) {
        SceneObject& object = Group();
        object.SetActive(isActive);
        return object.Add<T>();
    }

    // CanClick and Click reach through m_Button, so the inner button must be set here.
    static UIButton& ButtonPart() {
        auto& button = Part<UIButton>();
        button.m_Button = button.Object().Add<Button>();
        return button;
    }

    static bool CanClick(const Ref<UIButton>& button) { return button->m_Button->CanBeClicked(); }
    // A click on a blocked button is dropped, which lets tests click twice in a row.
    static void Click(const Ref<UIButton>& button) {
        if (CanClick(button)) button->m_Button->OnClick.Raise();
    }
};
