// Touch input that can be switched on and off.
#pragma once

namespace Velmora::Core {

class IInputManager {
public:
    virtual ~IInputManager() = default;

    virtual void SetEnabled(bool isEnabled) = 0;
};

}  // namespace Velmora::Core
