// Turns requests for a vibration into presets of the haptics kit, and thins them out so that they stay distinct.
#pragma once

#include "Engine/Scene/PerRun.h"
#include "Game/Core/SingletonComponent.h"

namespace Velmora::Core {

enum class Haptics {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

class HapticManager : public SingletonComponent<HapticManager> {
public:
    // Does nothing in a scene without a haptic manager.
    static void SetVibration(Haptics hapticType, float delay = 0);

    void SetVibrationSequence(Haptics hapticType, float delay = 0);
    static Sequence PlayHaptic(Haptics hapticType, float delay = 0);

private:
    static constexpr double s_HapticInterval = 0.15;

    // When the last request was let through.
    static inline PerRun<double> s_InitialTime;
};

}  // namespace Velmora::Core
