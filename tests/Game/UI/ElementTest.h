// The base of tests that build a few elements of the interface on a canvas.
#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"
#include "Support/RuntimeTest.h"

class ElementTest : public RuntimeTest {
protected:
    // A little longer than an open or a close.
    static constexpr double c_PopTime = 0.35;

    // On a new 200 x 200 element in the middle of its parent.
    template <class T>
    static T& AddPart(SceneObject& parent) {
        SceneObject& part = parent.AddChild("Part");
        part.Add<UIRect>().SetSize({200, 200});
        return part.GetOrAdd<T>();
    }

    template <class T>
    T& MakeElement(const std::function<void(T&)>& wire = {}) {
        T* made = nullptr;
        Scene::Build([&] {
            made = &AddPart<T>(m_Canvas.Object());
            if (wire) wire(*made);
        });
        return *made;
    }

    static Velmora::UI::UIButton& AddButton(SceneObject& parent) {
        auto& button = AddPart<Velmora::UI::UIButton>(parent);
        button.m_Button = button.Object().Add<Button>();
        return button;
    }

    static float ScaleOf(const Component& component) { return component.Object().LocalScale().x; }
    void TapOn(const Component& component) { Tap(component.Object().Position()); }

    Canvas& m_Canvas = Make<Canvas>();
};
