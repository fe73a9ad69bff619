// Lets the pointer drag its object, by its collider, in x and y.
#pragma once

#include "Game/Core/InputControls/PointerGrip.h"

class DragAndDrop : public Component {
public:
    void OnPointerPressed() override { m_Grip.Take(Object()); }
    void OnPointerDragged() override { Object().SetPosition({Vec2(m_Grip.HeldPosition()), Object().Position().z}); }

    LayerMask m_RayMask = c_AllLayers;

private:
    PointerGrip m_Grip;
};
