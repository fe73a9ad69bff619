// The pop-ups that end a level.
#pragma once

#include "Game/UI/Panels/FailPanel.h"
#include "Game/UI/Panels/WinPanel.h"

Velmora::UI::WinPanel& BuildWinScreen();
Velmora::UI::FailPanel& BuildFailScreen();
