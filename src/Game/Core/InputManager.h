// The base of each mode's touch input. A mode reads touches in OnFrame, so switching the component off stops it.
#pragma once

#include "Game/Core/IInputManager.h"
#include "Game/Core/Manager.h"

namespace Velmora::Core {

class InputManager : public Manager<InputManager>, public IInputManager {
public:
    void SetEnabled(bool isEnabled) override { Component::SetEnabled(isEnabled); }

protected:
    InputManager() = default;
};

}  // namespace Velmora::Core
