// The haptics library: preset patterns behind one global switch.
#pragma once

#include "Kits/Kit.h"

enum class HapticPreset {
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

class HapticsKit : public Kit<HapticsKit> {
public:
    static std::unique_ptr<HapticsKit> MakeStandIn();

    // Nothing is felt while the switch is off.
    virtual void Play(HapticPreset preset) = 0;

    // On at first.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};
