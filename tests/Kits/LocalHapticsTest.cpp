/*
 * Hands in haptics with a function in place of the motor and records the strengths it receives.
 */
#include "Kits/Local/LocalHaptics.h"
#include "Support/RuntimeTest.h"

namespace {

using LocalHapticsTest = RuntimeTest;

TEST_F(LocalHapticsTest, RumblesTheHostsMotorWhileItsSwitchIsOn) {
    std::vector<float> strengths;
    Kits::HandIn<LocalHaptics>([&](float strength, float /*seconds*/) { strengths.push_back(strength); });
    auto& haptics = Kits::Get<HapticsKit>();
    haptics.Play(HapticPreset::LightImpact);
    haptics.Play(HapticPreset::HeavyImpact);
    haptics.SetEnabled(false);
    haptics.Play(HapticPreset::Success);

    // The preset played after switching off must not reach the motor, so two strengths remain, the
    // light one weaker than the heavy one.
    ASSERT_EQ(strengths.size(), 2u);
    EXPECT_LT(strengths[0], strengths[1]);
}

}  // namespace
