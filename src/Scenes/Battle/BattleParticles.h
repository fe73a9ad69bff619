// The battle's particle effects.
#pragma once

#include "Engine/Scene/Template.h"

// Pooled and tinted: the sparkle of a selection or of the arrow's strike, and the puff of a soldier used up.
Template SplashTemplate();
Template BlastTemplate();

// The cloud of a falling castle, `width` across. It plays when its object is activated.
void AddCollapse(SceneObject& object, float width);
