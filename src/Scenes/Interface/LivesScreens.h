// The lives counter and the refill pop-up, with the manager that feeds them.
#pragma once

#include "Game/Progression/LivesSystem/LivesManager.h"

Velmora::UI::LivesManager& BuildLives(SceneObject& counters);
