// Sends the pointer's press, drag and release to the object whose collider was pressed.
#pragma once

#include "Engine/Scene/SceneObject.h"

class ColliderPointer {
public:
    void Step();

private:
    Ref<SceneObject> m_Pressed;
};
