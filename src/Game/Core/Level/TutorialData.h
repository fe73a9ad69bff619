// One step of a level's tutorial.
#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Velmora::Core {

struct TutorialData {
    // No caption when empty.
    std::string m_Message;
    // The lowest that the caption may stand, in the interface's units above the middle of the screen. Without one
    // the overlay stands it where it will.
    std::optional<float> m_MessageFloor;
    // The hand points at the object, or without one at the position, which runs from 0 to 1 across the screen.
    Ref<SceneObject> m_TargetObject;
    Vec2 m_TargetPosition{0};
    // The hand drags from there to the drag object or position, instead of tapping.
    bool isDrag = false;
    Ref<SceneObject> m_DragObject;
    Vec2 m_DragPosition{0};
    float m_Delay = 0;
    bool isArrow = false;
    bool isFocus1 = false;
    bool isFocus2 = false;
};

}  // namespace Velmora::Core
