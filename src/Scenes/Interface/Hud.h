// What lies over the field during play. Only its buttons stop touches.
#pragma once

#include "Game/Session/UIManager.h"
#include "Game/Session/VMRProjectDebugger.h"

// The buttons, the level label, the hard-level marks and the health bar.
void BuildHud(SceneObject& hud, Velmora::Core::UIManager& manager);
// Returns the coin on it.
UIRect& BuildCoinCounter(SceneObject& counters, Velmora::Core::UIManager& manager);
// It shows in debug builds only.
Velmora::Core::VMRProjectDebugger& BuildDebugPanel(SceneObject& hud);
