// Everything that one frame shows, in a form that a device can draw without knowing the scene.
#pragma once

#include <vector>

#include "Engine/Render/QuadList.h"

// What one camera sees.
struct View {
    Vec3 eye{0};
    Vec3 right = c_Right;
    Vec3 up = c_Up;

    // Drawn after the meshes: hidden by what stands in front of them.
    QuadList quads;
    // Drawn last, over everything in the view.
    QuadList quadsOnTop;
};

struct DrawList {
    // Refills the list from the scene, reusing its memory.
    void Collect();

    std::vector<View> views;
    // Over all views, in screen pixels.
    QuadList interface;
};
