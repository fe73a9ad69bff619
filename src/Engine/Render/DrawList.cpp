/*
 * Gathers the light, the cameras' views and the canvas interface from the scene into one frame.
 * The drawables fill a view themselves, once for each camera whose culling mask holds their layer.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Scene/Application.h"

namespace {

void Fill(View& view, const Camera& camera) {
    view.Begin(camera);
    Runtime::System<Roster<Drawable>>().ForEach([&](Drawable& drawable) {
        const SceneObject& object = drawable.Object();
        if (camera.m_CullingMask & MaskOf(object.Layer())) Guarded(object.Name(), [&] { drawable.Draw(view); });
    });
}

}  // namespace

void DrawList::Collect() {
    screenSize = Screen::Size();

    const Lighting& lighting = Lighting::Current();
    light = {Normalized(lighting.m_Direction), lighting.m_LitTone, lighting.m_ShadeTone, lighting.m_RimColor};

    size_t count = 0;
    // Two passes over the same roster put the texture views ahead of the screen views, whatever
    // order the cameras joined in.
    for (const bool drawsToTexture : {true, false}) {
        Runtime::System<Roster<Camera>>().ForEach([&](const Camera& camera) {
            if ((camera.m_Target != nullptr) != drawsToTexture) return;
            if (count == views.size()) views.emplace_back();
            Fill(views[count++], camera);
        });
    }
    // Drops views left from a frame with more cameras.
    views.resize(count);

    interface.Clear();
    Runtime::System<CanvasSystem>().Draw(interface);
}
