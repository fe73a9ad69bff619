// Everything that one frame shows, in a form that a device can draw without knowing the scene.
#pragma once

#include <vector>

#include "Engine/Render/QuadList.h"
#include "Engine/Render/View.h"

// See Lighting.
struct Light {
    Vec3 direction = c_Up;
    Color litTone;
    Color shadeTone;
    Color rimColor = c_Clear;
};

struct DrawList {
    // Refills the list from the scene, reusing its memory.
    void Collect();

    Vec2i screenSize{1};
    Light light;
    // One for each running camera: those that draw to textures, then those that draw to the screen.
    std::vector<View> views;
    // Over all views, in screen pixels.
    QuadList interface;
};
