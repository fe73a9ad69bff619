// The base of tests that put elements on a canvas. The screen is 540 x 960, so a canvas unit is half a pixel.
#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/UIRect.h"
#include "Engine/Render/DrawList.h"
#include "Support/RuntimeTest.h"

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f; }

class CanvasTest : public RuntimeTest {
protected:
    static constexpr Vec2 c_Middle{270, 480};

    // A new element with a T, which `wire` sets up before its creation step.
    template <class T = UIRect>
    static T& Put(SceneObject& parent, Vec2 size = Vec2(200), Vec2 position = Vec2(0),
                  const std::function<void(T&)>& wire = {}) {
        SceneObject& object = parent.AddChild("Element");
        Scene::Build([&] {
            auto& rect = object.Add<UIRect>();
            rect.SetSize(size);
            rect.SetAnchoredPosition(position);
            T& component = object.GetOrAdd<T>();
            if (wire) wire(component);
        });
        return object.Require<T>();
    }

    // Those of the interface, as a frame would draw them now.
    const std::vector<Quad>& DrawnQuads() {
        m_DrawList.Collect();
        return m_DrawList.interface.Quads();
    }

    SceneObject& m_Root = Make<Canvas>().Object();
    DrawList m_DrawList;
};
