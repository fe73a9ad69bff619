// The far end of a level: its enemies, the archer, and the field in which the soldiers land.
#pragma once

#include "Engine/Scene/Template.h"
#include "Scenes/Battle/BattleLevel.h"
#include "Scenes/Battle/Framing.h"
#include "Scenes/Dusk.h"

// `blast` is the pooled effect that a foot soldier leaves.
void BuildSiege(SceneObject& root, const BattleLevel& level, const Framing& framing, const Dusk& dusk,
                const Template& blast);
