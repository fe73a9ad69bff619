// The main menu, which covers the field and the HUD: its header, its tabs, the play panel and the leaderboard.
#pragma once

#include "Game/Session/UIManager.h"

// Returns the page of the Home tab: the area between the header and the tabs, behind the play button.
SceneObject& BuildMainMenu(Velmora::Core::UIManager& manager);
