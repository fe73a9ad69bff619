// Lets the canvas on its object take touches while it is enabled. Every canvas is given one.
#pragma once

#include "Engine/Scene/Component.h"

class CanvasRaycaster : public Component {};
