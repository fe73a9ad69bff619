/*
 * A click that hits a collider emits a pop-up and a rising score, then restarts the cooldown that
 * sets the counter back.
 */
#include "Game/Effects/ComboEffectsUI/ComboEffectTester.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

namespace {
constexpr float c_Reach = 200;
constexpr float c_Cooldown = 2;
constexpr int c_RewardPerCombo = 10;
constexpr int c_ScorePerCombo = 5;
constexpr Vec3 c_ScoreOffset{2, 0, 0};
}  // namespace

void ComboEffectTester::OnFrame() {
    if (!Input::WasPointerPressed()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(Input::PointerPosition()), c_Reach);
    if (!hit) return;

    // Uses the value before the increment: the first click gives combo 1, reward 10 and score 5 *
    // 2 = 10.
    const int combo = m_ComboCounter++;
    m_ComboPanel->EmitComboUI(hit->point, combo, c_RewardPerCombo * combo, combo);
    m_RisingTextPanel->EmitText(std::to_string(c_ScorePerCombo * (combo + 1)), hit->point + c_ScoreOffset, 0);

    m_ComboCooldownSequence.Stop();
    m_ComboCooldownSequence = CallAfter(c_Cooldown, [this] { m_ComboCounter = 0; });
}
