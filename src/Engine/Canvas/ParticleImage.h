// Draws the ParticleSystem of its object as a part of the interface, in canvas units.
#pragma once

#include "Engine/Canvas/Graphic.h"

class ParticleImage : public Graphic {};
