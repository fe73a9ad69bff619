// Builds every screen of the game and wires it to a UIManager.
#pragma once

#include "Game/Session/UIManager.h"
#include "Game/Session/VMRProjectDebugger.h"

// What the rest of the scene needs of the interface.
struct Interface {
    Velmora::Core::UIManager& manager;
    Velmora::Core::VMRProjectDebugger& debugPanel;
    // The coin on the coin counter, where flying coins land.
    UIRect& coinIcon;
};

// To be called inside Scene::Build.
Interface BuildInterface();
