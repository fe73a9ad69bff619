/*
 * A static request goes to the scene's manager, which runs PlayHaptic as a sequence: wait out the
 * delay, check the interval, then play. The time of the last request let through is shared by all
 * of them, whatever their type.
 */
#include "Game/Core/HapticManager.h"

#include <optional>

#include "Engine/Scene/Application.h"
#include "Engine/Scene/Time.h"
#include "Kits/HapticsKit.h"

namespace Velmora::Core {
namespace {

// Selection and None have no preset and come out empty, which plays nothing.
std::optional<HapticPreset> PresetOf(Haptics hapticType) {
    switch (hapticType) {
        case Haptics::Success: return HapticPreset::Success;
        case Haptics::Warning: return HapticPreset::Warning;
        case Haptics::Failure: return HapticPreset::Failure;
        case Haptics::LightImpact: return HapticPreset::LightImpact;
        case Haptics::MediumImpact: return HapticPreset::MediumImpact;
        case Haptics::HeavyImpact: return HapticPreset::HeavyImpact;
        case Haptics::RigidImpact:
            return Application::IsAndroid() ? HapticPreset::MediumImpact : HapticPreset::RigidImpact;
        case Haptics::SoftImpact: return HapticPreset::SoftImpact;
        default: return {};
    }
}

}  // namespace

void HapticManager::SetVibration(Haptics hapticType, float delay) {
    if (const auto manager = Instance()) manager->SetVibrationSequence(hapticType, delay);
}

void HapticManager::SetVibrationSequence(Haptics hapticType, float delay) {
    StartSequence(PlayHaptic(hapticType, delay));
}

Sequence HapticManager::PlayHaptic(Haptics hapticType, float delay) {
    co_await Seconds(delay);
    // Checked after the delay, so the moment of playing counts. After one at 2.00, a request due
    // at 2.10 is dropped, not postponed, and one at 2.20 plays.
    if (Time::Now() < *s_InitialTime + s_HapticInterval) co_return;
    *s_InitialTime = Time::Now();
    // The time is already taken by now, so even a request without a preset holds back those that
    // follow.
    if (const auto preset = PresetOf(hapticType)) Kits::Get<HapticsKit>().Play(*preset);
}

}  // namespace Velmora::Core
