/*
 * Shows the rewards and keeps their multiplied amounts for whoever grants them. SetRewards must
 * run before GetCurrentMultipliedReward gives this level's figures. The buttons take presses from
 * the call to OpenPanel until the call to ClosePanel.
 */
#include "Game/UI/Panels/WinPanel.h"

#include <climits>

#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {
namespace {

void ShowReward(int reward, const std::vector<Ref<UIRect>>& holders, const std::vector<Ref<Text>>& texts) {
    // Zero or less hides the holders. The texts are written all the same, so no old number is left
    // in them.
    for (const auto& holder : holders) holder->Object().SetActive(reward > 0);
    for (const auto& text : texts) text->SetText(std::to_string(reward));
}

}  // namespace

void WinPanel::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
    SetButtonsInteractable(true);
}

void WinPanel::ClosePanel(bool isImmediate, Callback onClosed) {
    UIPanel::ClosePanel(isImmediate, std::move(onClosed));
    // Follows the call at once, without waiting for onClosed, so a late press cannot choose again
    // while the panel closes.
    SetButtonsInteractable(false);
}

void WinPanel::SetRewards(int currencyReward, int sodaReward) {
    ShowReward(currencyReward, m_CurrencyTextHolders, m_CurrencyTexts);
    ShowReward(sodaReward, m_SodaTextHolders, m_SodaTexts);

    // The multiplier is read here, so changing m_RewardMultiplier takes effect at the next
    // SetRewards.
    m_CurrentMultipliedReward = {Multiplied(currencyReward), Multiplied(sodaReward)};
    m_MultiplierText->SetText(fmt::format("x{}", m_RewardMultiplier));
    m_MultipliedCurrencyText->SetText(std::to_string(m_CurrentMultipliedReward.first));
    m_MultipliedSodaText->SetText(std::to_string(m_CurrentMultipliedReward.second));
}

void WinPanel::InitializeContinueButton(bool isGoToMeta, bool showMultiplier) {
    // Exactly one of the two ways onward is shown.
    m_NextLevelButton->SetActive(!isGoToMeta);
    m_OpenMetaButton->SetActive(isGoToMeta);
    m_MultiplyRewardsButton->SetActive(showMultiplier);
}

void WinPanel::SetButtonsInteractable(bool isInteractable) {
    for (const auto& button : {m_NextLevelButton, m_OpenMetaButton, m_MultiplyRewardsButton}) {
        if (button) button->SetInteractibility(isInteractable);
    }
}

int WinPanel::Multiplied(int reward) const {
    // Multiplies in 64 bits, then clamps: 2000000000 times 2 gives 2147483647 and does not
    // overflow.
    return static_cast<int>(std::clamp<int64_t>(int64_t{reward} * m_RewardMultiplier, INT_MIN, INT_MAX));
}

}  // namespace Velmora::UI
