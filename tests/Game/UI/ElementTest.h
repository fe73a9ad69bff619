// The base of tests that build a few elements of the interface on a canvas.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"
#include "Support/CanvasTest.h"

class ElementTest : public CanvasTest {
protected:
    // A little longer than an open or a close.
    static constexpr double c_PopTime = 0.35;

    template <class T>
    T& MakeElement(const std::function<void(T&)>& wire = {}) {
        return Put<T>(m_Root, Vec2(200), Vec2(0), wire);
    }

    static Velmora::UI::UIButton& AddButton(SceneObject& parent) {
        auto& button = Put<Velmora::UI::UIButton>(parent);
        button.m_Button = button.Object().Add<Button>();
        return button;
    }

    static float ScaleOf(const Component& component) { return component.Object().LocalScale().x; }
    void TapOn(const Component& component) { Tap(component.Object().Position()); }

    Canvas& m_Canvas = m_Root.Require<Canvas>();
};
