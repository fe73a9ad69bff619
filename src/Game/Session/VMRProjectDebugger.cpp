#include "Game/Session/VMRProjectDebugger.h"

#include "Engine/Scene/SceneObject.h"

namespace Velmora::Core {

void VMRProjectDebugger::Initialize() {
    Object().SetActive(false);
    if (m_DebuggerStatus == DebuggerStatus::enabled) RegisterButtons();
}

void VMRProjectDebugger::RegisterButtons() {
    Object().SetActive(true);
    // Initialize may run again, and a press must still jump only one level.
    m_NextLevelButton->RemoveListeners();
    m_PreviousLevelButton->RemoveListeners();
    m_NextLevelButton->AddListener(this, [this] { OnDebugNextLevel.Raise(); });
    m_PreviousLevelButton->AddListener(this, [this] { OnDebugPreviousLevel.Raise(); });
}

}  // namespace Velmora::Core
