// A camera at the origin looking along +z, a canvas and a pool: what every effect needs around it.
#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/Text.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Support/RuntimeTest.h"

class EffectsTest : public RuntimeTest {
protected:
    // In the middle of the screen.
    static constexpr Vec3 c_Ahead{0, 0, 10};

    static Text& AddText(SceneObject& parent) { return parent.AddChild("Text").Add<Text>(); }

    template <class T>
    static size_t CountActive() {
        return Scene::FindAll<T>().size();
    }
    template <class T>
    static size_t CountMade() {
        return Scene::FindAll<T>(true).size();
    }

    Camera& m_Camera = Make<Camera>([](Camera& camera) { camera.m_IsMain = true; });
    SceneObject& m_Canvas = Make<Canvas>().Object();
    PoolScript& m_Pool = Make<PoolScript>();
};
