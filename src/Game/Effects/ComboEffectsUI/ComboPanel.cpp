/*
 * One tier, capped by the number of cheer texts, selects both the word and the pitch of a combo.
 */
#include "Game/Effects/ComboEffectsUI/ComboPanel.h"

#include "Game/Core/AudioManager.h"
#include "Game/Effects/IdleCopy.h"

namespace {
constexpr Vec3 c_PopUpOffset{0, 0, 2};
constexpr float c_PitchPerTier = 0.25f;
constexpr float c_HighestPitch = 3;
}  // namespace

void ComboPanel::EmitComboUI(Vec3 position, int combo, int reward, int multi) {
    // With three texts, a multiplier of 5 gives tier 2 and pitch 1.5; a multiplier of 0 gives -1,
    // hence no word and pitch 0.75.
    const int tier = std::min(multi, static_cast<int>(m_CheerTexts.size())) - 1;
    const std::string cheer = tier >= 0 ? m_CheerTexts[static_cast<size_t>(tier)] : "";
    TakeIdleCopy(Object(), mComboUifxTemplate).Initialize(position + c_PopUpOffset, combo, reward, cheer);

    const float pitch = std::clamp(1 + c_PitchPerTier * static_cast<float>(tier), 0.0f, c_HighestPitch);
    Velmora::Core::AudioManager::PlayOneShot("Combo", pitch);
}
