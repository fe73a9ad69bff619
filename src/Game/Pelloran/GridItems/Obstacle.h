// Blocks its cell: no link passes it and no refill moves it.
#pragma once

#include "Game/Pelloran/GridItems/GridItem.h"

class Obstacle : public GridItem {};
