// The pop-up of a won level: its rewards in coins and soda, and the buttons to go on.
#pragma once

#include <utility>
#include <vector>

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"
#include "Game/UI/Base/UIPanel.h"

namespace Velmora::UI {

class WinPanel : public UIPanel {
public:
    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Callback onClosed = {}) override;

    // A reward of nothing is not shown.
    void SetRewards(int currencyReward, int sodaReward);
    void InitializeContinueButton(bool isGoToMeta, bool showMultiplier);
    // Coins and soda.
    std::pair<int, int> GetCurrentMultipliedReward() const { return m_CurrentMultipliedReward; }

    Ref<UIButton> m_NextLevelButton;
    // Goes to the main menu.
    Ref<UIButton> m_OpenMetaButton;
    // Multiplies the rewards for an ad.
    Ref<UIButton> m_MultiplyRewardsButton;
    std::vector<Ref<UIRect>> m_CurrencyTextHolders;
    std::vector<Ref<Text>> m_CurrencyTexts;
    std::vector<Ref<UIRect>> m_SodaTextHolders;
    std::vector<Ref<Text>> m_SodaTexts;
    int m_RewardMultiplier = 2;
    Ref<Text> m_MultiplierText;
    Ref<Text> m_MultipliedCurrencyText;
    Ref<Text> m_MultipliedSodaText;
    // Where the coins fly from.
    Ref<UIRect> m_FloatingCashOrigin;

private:
    void SetButtonsInteractable(bool isInteractable);
    int Multiplied(int reward) const;

    std::pair<int, int> m_CurrentMultipliedReward;
};

}  // namespace Velmora::UI
