// The lives counter and the refill pop-up, with the manager that feeds them.
#pragma once

#include "Game/Session/UIManager.h"

void BuildLives(SceneObject& counters, Velmora::Core::UIManager& manager);
