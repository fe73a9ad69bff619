// What the player feels and hears of a tap on a button.
#pragma once

#include "Game/Core/AudioManager.h"
#include "Game/Core/HapticManager.h"

namespace Velmora::UI {

inline void PlayButtonFeedback(Core::Haptics haptic = Core::Haptics::SoftImpact) {
    Core::HapticManager::SetVibration(haptic);
    Core::AudioManager::PlayOneShot("ButtonTap");
}

}  // namespace Velmora::UI
