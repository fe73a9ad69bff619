// A developer's panel with two buttons that jump between levels.
#pragma once

#include "Game/UI/Base/UIButton.h"

namespace Velmora::Core {

class VMRProjectDebugger : public Component {
public:
    // Only `enabled` shows the panel.
    enum class DebuggerStatus { auto_, enabled, disabled };

    void Initialize();

    Event<> OnDebugNextLevel;
    Event<> OnDebugPreviousLevel;

    Ref<UI::UIButton> m_NextLevelButton;
    Ref<UI::UIButton> m_PreviousLevelButton;
    DebuggerStatus m_DebuggerStatus = DebuggerStatus::auto_;

private:
    void RegisterButtons();
};

}  // namespace Velmora::Core
