// Things beside the design's screen, for windows wider than it. A screen of the design's shape draws none of them,
// and a window made wider shows what one opened at that width does.
#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

// How far this screen reaches beyond each side of one of the design's shape and height, in widths of that screen:
// 0 for the design's shape, and less for a taller one.
float ScreenReach();

// Whether a thing that lies so far beyond the design's side, in the same widths, is shown at a reach. It is shown
// a little before the screen reaches its place, so that its crown never pops in at the edge.
bool IsWithinReach(float beyond, float reach);

// The same for a place of the interface, `x` units across from the middle of its layout.
float BeyondTheDesign(float x);

// Keeps each thing that it is given shown only as far as the screen reaches.
class ShownWithinReach : public Component {
public:
    void Add(SceneObject& object, float beyond);

    void OnFrame() override;

private:
    struct Stand {
        Ref<SceneObject> object;
        float beyond = 0;
    };

    std::vector<Stand> m_Stands;
    float m_Reach = 0;
};
