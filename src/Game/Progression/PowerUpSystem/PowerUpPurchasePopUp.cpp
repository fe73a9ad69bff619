/*
 * Shows the price and the amount, compares the price with the player's coins, and passes a
 * purchase on to the slot, which grants the items and closes the pop-up. Initialize comes first,
 * since it supplies both the slot and the way to ask for the coins.
 */
#include "Game/Progression/PowerUpSystem/PowerUpPurchasePopUp.h"

#include "Game/Core/HapticManager.h"
#include "Game/Progression/PowerUpSystem/PowerUpUI.h"
#include "Kits/AdsLayer.h"

using namespace Velmora::Core;

void PowerUpPurchasePopUp::OnCreated() {
    UIPanel::OnCreated();
    m_CloseButton->AddListener(this, [this] { OnClickClose(); });
    m_Button->AddListener(this, [this] { OnClick(); });
    m_RVButton->AddListener(this, [this] { OnClickRV(); });
}

void PowerUpPurchasePopUp::Initialize(PowerUpUI& powerUp, CountProvider onGetCurrency) {
    m_PowerUpUI = powerUp;
    OnGetCurrency = std::move(onGetCurrency);
    m_CostText->SetText(std::to_string(powerUp.m_PurchaseCost));
    m_CountText->SetText(fmt::format("x{}", powerUp.m_PurchaseCount));
}

void PowerUpPurchasePopUp::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    // A click on either offer disables this button, so each opening has to enable it again.
    m_Button->SetInteractibility(true);
    UpdateAffordability();
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
}

void PowerUpPurchasePopUp::UpdateAffordability() {
    if (!OnGetCurrency) return;
    // Exactly enough is enough: at a cost of 100, 100 coins can buy, while 99 turn the price red
    // and bring up the ad if one is ready.
    m_IsAffordable = OnGetCurrency() >= m_PowerUpUI->m_PurchaseCost;
    m_CostText->m_Color = m_IsAffordable ? c_White : c_Red;
    m_Button->SetActive(true);

    const bool offersAd = !m_IsAffordable && Kits::Get<AdsLayer>().IsRewardedReady();
    m_RVButton->SetActive(offersAd);
    if (offersAd) m_RVButton->SetInteractibility(true);
}

void PowerUpPurchasePopUp::OnClick() {
    HapticManager::SetVibration(Haptics::MediumImpact);
    // Asked again at the click, because the coins may have changed since the panel opened.
    UpdateAffordability();
    if (!m_IsAffordable) return;
    // Disabled before the slot is called, so that a second click while the panel closes does not
    // buy twice.
    m_Button->SetInteractibility(false);
    m_PowerUpUI->OnClickPurchase(m_Button->Object());
}

void PowerUpPurchasePopUp::OnClickRV() {
    HapticManager::SetVibration(Haptics::MediumImpact);
    m_Button->SetInteractibility(false);
    m_RVButton->SetInteractibility(false);
    m_PowerUpUI->OnClickRV(m_RVButton->Object());
}

void PowerUpPurchasePopUp::OnClickClose() {
    HapticManager::SetVibration(Haptics::MediumImpact);
    m_PowerUpUI->ClosePurchasePopUp();
}
