// The shooter's bursts, each on a new child of `parent`.
#pragma once

#include "Engine/Render/ParticleSystem.h"

ParticleSystem& AddSparks(SceneObject& parent);
ParticleSystem& AddPuff(SceneObject& parent);
