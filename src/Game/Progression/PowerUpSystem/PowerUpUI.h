// One power-up's slot in the HUD: its count, and the flows of unlocking, buying and using it. The host applies the
// effect, takes the coins and stores the count.
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Core/Data/PowerUpData.h"
#include "Game/Progression/PowerUpSystem/PowerUpButton.h"
#include "Game/Progression/PowerUpSystem/PowerUpGuideUI.h"
#include "Game/Progression/PowerUpSystem/PowerUpPurchasePopUp.h"
#include "Game/Progression/PowerUpSystem/PowerUpUnlockPopUp.h"

class PowerUpUI : public Component {
public:
    // The host answers, now or later, whether the power-up was consumed.
    using UseHook = std::function<void(PowerUpUI& slot, std::function<void(bool)> answer)>;
    using PurchaseHook = std::function<void(int price, int count, PowerUpType type)>;

    static constexpr int c_NeverUnlocks = -1;
    // The price that a purchase reports when an ad paid for it.
    static constexpr int c_PaidByAd = -1;

    // The level is numbered as the player sees it.
    void Initialize(int count, int level, UseHook onUse, PurchaseHook onPurchase, CountProvider onGetCurrency);

    int GetCount() const { return m_Count; }
    void AddPowerUp(int amount);

    void OnClickUse();
    void Used(bool isUsed);
    void SetUsed(bool isUsed);

    void OpenPurchasePopUp();
    void ClosePurchasePopUp();
    void UpdateAffordabilities();
    void OnClickPurchase(SceneObject& buttonTransform);
    void OnClickRV(SceneObject& buttonTransform);
    void RVRewarded(SceneObject& buttonTransform);
    // An ad that is closed early changes nothing.
    void RVClosed() {}

    void OpenUnlockPopUp();
    // The granted item flies from the given object to the slot's button.
    void OnClickUnlock(SceneObject& buttonTransform);

    PurchaseHook OnPurchase;
    UseHook OnUse;
    // True when a buy or unlock pop-up opens, false when it is done with.
    static inline Event<bool> PowerUpPopUpOpenStatus;

    PowerUpType m_Type = PowerUpType::extra_slot;
    // Greyed out after one use, until the next Initialize.
    bool m_IsSingleUse = false;
    int m_UnlockLevel = c_NeverUnlocks;
    int m_UnlockCount = 0;
    int m_PurchaseCost = 0;
    int m_PurchaseCount = 0;
    Ref<PowerUpButton> m_PowerUpButton;
    Ref<PowerUpUnlockPopUp> m_UnlockPopUp;
    Ref<PowerUpPurchasePopUp> m_PurchasePopUp;
    // Both optional: shown from the unlock until the first use, and while a use awaits its answer.
    Ref<PowerUpGuideUI> m_OnboardingPanel;
    Ref<PowerUpGuideUI> m_DescriptionPanel;
    Template m_FloatingItemTemplate;

private:
    void SetCount(int count);
    void CompletePurchase(int price);
    Sequence UnlockPowerUpSequence();

    int m_Count = PowerUpData::c_NeverOwned;
    bool m_IsUsed = false;
    bool m_PendingUseResult = false;
};
