// Sells a power-up for coins, or for a rewarded ad when the coins are short and an ad is ready.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/Progression/Hooks.h"
#include "Game/UI/Base/UIButton.h"
#include "Game/UI/Base/UIPanel.h"

class PowerUpUI;

class PowerUpPurchasePopUp : public Velmora::UI::UIPanel {
public:
    void Initialize(PowerUpUI& powerUp, CountProvider onGetCurrency);
    // Changes nothing while there is no way to ask for the coins.
    void UpdateAffordability();

    void OnClick();
    void OnClickRV();
    void OnClickClose();

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    void OnCreated() override;

    CountProvider OnGetCurrency;

    Ref<Text> m_CostText;
    Ref<Text> m_CountText;
    Ref<Velmora::UI::UIButton> m_Button;
    Ref<Velmora::UI::UIButton> m_RVButton;
    Ref<Velmora::UI::UIButton> m_CloseButton;

private:
    Ref<PowerUpUI> m_PowerUpUI;
    bool m_IsAffordable = true;
};
