// Turns a battle level into the template of its level object.
#pragma once

#include "Game/Effects/PulsingTextUIFX.h"
#include "Scenes/Battle/BattleTemplates.h"

// The name also seeds the scenery. `counter` is the scene's, which every level's link uses.
Template LevelTemplate(const std::string& name, const BattleLevel& level, const BattleTemplates& templates,
                       Ref<PulsingTextUIFX> counter);
