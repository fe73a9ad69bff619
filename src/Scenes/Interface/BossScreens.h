// The question before a boss level, and the message that it was skipped.
#pragma once

#include "Game/UI/Base/ConfirmationPanel.h"

Velmora::UI::ConfirmationPanel& BuildBossQuestion();
Velmora::UI::MessagePanel& BuildBossSkippedMessage();
