// The level map, which fills the main menu's Home page.
#pragma once

#include "Game/Progression/PuzzleProgressionMenu/ProgressionMenuController.h"

Velmora::PuzzleProgressionMenu::ProgressionMenuController& BuildLevelMap(SceneObject& page);
