// The host of one hint's sequences, so that stopping the hint cancels no other.
#pragma once

#include "Engine/Scene/Component.h"

class TutorialObject : public Component {};
