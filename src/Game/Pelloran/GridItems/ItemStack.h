// Marks an object as a stack of items. It has no behaviour of its own.
#pragma once

#include "Engine/Scene/Component.h"

class ItemStack : public Component {};
