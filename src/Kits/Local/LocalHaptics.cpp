/*
 * Turns a preset into one strength and one length for the host's motor and keeps a short record of
 * the latest presets.
 */
#include "Kits/Local/LocalHaptics.h"

namespace {

constexpr size_t c_PresetsRemembered = 64;

struct Pulse {
    float strength;
    float seconds;
};

constexpr Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Success: return {0.6f, 0.2f};
        case HapticPreset::Warning: return {0.75f, 0.26f};
        case HapticPreset::Failure: return {0.9f, 0.4f};
        case HapticPreset::LightImpact: return {0.2f, 0.04f};
        case HapticPreset::MediumImpact: return {0.5f, 0.08f};
        case HapticPreset::HeavyImpact: return {1, 0.16f};
        case HapticPreset::RigidImpact: return {1, 0.04f};
        case HapticPreset::SoftImpact: return {0.2f, 0.14f};
    }
    // Reached by a value that matches no case, which gives a pulse of no strength and no length.
    return {0, 0};
}

}  // namespace

std::unique_ptr<HapticsKit> HapticsKit::MakeStandIn() { return std::make_unique<LocalHaptics>(); }

void LocalHaptics::Play(HapticPreset preset) {
    // While disabled, a preset is neither felt nor remembered.
    if (!m_IsEnabled) return;
    // Making room first holds the record at 64: the 65th preset pushes out the first.
    if (m_Played.size() == c_PresetsRemembered) m_Played.erase(m_Played.begin());
    m_Played.push_back(preset);
    const Pulse pulse = PulseOf(preset);
    if (m_Rumble) m_Rumble(pulse.strength, pulse.seconds);
}
