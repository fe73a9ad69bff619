/*
 * Shows the price of a revive and turns a press into OnRevive. InitializeRevivePanel stores the
 * cost and whether it can be paid, and Revive relies on both, so it must run before the buttons
 * are used.
 */
#include "Game/UI/Panels/FailPanel.h"

#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {

void FailPanel::Initialize() {
    m_ReviveButtonCash->AddListener(this, [this] { Revive(ReviveType::Currency); });
    m_ReviveButtonRV->AddListener(this, [this] { Revive(ReviveType::RV); });
}

void FailPanel::InitializeRevivePanel(bool canRevive, int /*availableRevives*/, int reviveCost, int currentCurrency,
                                      bool isDefaultFailReason, FailReason failReason) {
    if (canRevive) {
        m_ReviveCost = reviveCost;
        // Having exactly the cost is enough. With 99 coins for a cost of 100, the price turns red
        // and the ad button appears beside the cash one.
        m_IsAffordable = currentCurrency >= reviveCost;
        m_CostText->SetText(reviveCost == 0 ? "Free" : std::to_string(reviveCost));
        m_CostText->m_Color = m_IsAffordable ? c_White : c_Red;
    }
    m_ReviveButtons->SetActive(canRevive);
    m_ReviveButtonCash->SetActive(canRevive);
    m_ReviveButtonRV->SetActive(canRevive && !m_IsAffordable);

    if (isDefaultFailReason) return;
    for (const auto& [reason, view] : m_FailReasonPanelDatas) view->SetActive(reason == failReason);
}

void FailPanel::Revive(ReviveType reviveType) {
    if (reviveType != ReviveType::Currency) {
        // An ad revive costs no coins. A cash press that cannot be paid for raises nothing.
        OnRevive.Raise(0, reviveType);
    } else if (m_IsAffordable) {
        OnRevive.Raise(m_ReviveCost, reviveType);
    }
}

}  // namespace Velmora::UI
