// The gear on the HUD, the settings window and the privacy message.
#pragma once

#include "Game/UI/Panels/SettingsPanel.h"

Velmora::UI::SettingsPanel& BuildSettings(SceneObject& hud);
