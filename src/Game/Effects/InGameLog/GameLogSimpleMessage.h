// A banner of text alone.
#pragma once

#include "Game/Effects/InGameLog/GameLogMessageBase.h"

class GameLogSimpleMessage : public GameLogMessageBase {};
