// Makes a level object of a shooter's level file.
#pragma once

#include <string>

#include "Engine/Scene/Template.h"
#include "Scenes/Shooter/ShooterLevelFile.h"

Template ShooterLevelTemplate(std::string name, ShooterLevelFile file);
