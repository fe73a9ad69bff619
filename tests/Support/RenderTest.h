// The base of tests that look at what is drawn: a main camera ten units before the origin, and a draw list.
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ModelRenderer.h"
#include "Support/RuntimeTest.h"

class RenderTest : public RuntimeTest {
protected:
    static Camera& AddCamera() {
        Camera& camera = Make<Camera>();
        camera.Object().SetPosition({0, 0, -10});
        return camera;
    }

    static ModelRenderer& AddModel(const std::string& name, Vec3 position = c_Zero) {
        auto& renderer = SceneObject::Create(name).Add<ModelRenderer>(Model::Load(name));
        renderer.Object().SetPosition(position);
        return renderer;
    }

    static auto IsAbout(Vec3 expected, float tolerance = 0.001f) {
        return testing::ResultOf([=](Vec3 actual) { return glm::distance(actual, expected); },
                                 testing::Le(tolerance));
    }

    RenderTest() { m_Camera.m_IsMain = true; }

    // What the last camera sees now.
    const View& Look() {
        m_List.Collect();
        return m_List.views.back();
    }

    Camera& m_Camera = AddCamera();
    DrawList m_List;
};
