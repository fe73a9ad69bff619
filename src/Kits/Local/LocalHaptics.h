// Plays each haptic preset as one pulse of whatever motor the host has.
#pragma once

#include <functional>
#include <vector>

#include "Kits/HapticsKit.h"

class LocalHaptics : public HapticsKit {
public:
    // The strength runs from 0 to 1.
    using Rumble = std::function<void(float strength, float seconds)>;

    explicit LocalHaptics(Rumble rumble = {}) : m_Rumble(std::move(rumble)) {}

    void Play(HapticPreset preset) override;
    bool IsEnabled() const override { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) override { m_IsEnabled = isEnabled; }

    // The latest presets that were felt, oldest first.
    const std::vector<HapticPreset>& Played() const { return m_Played; }

private:
    Rumble m_Rumble;
    std::vector<HapticPreset> m_Played;
    bool m_IsEnabled = true;
};
