/*
 * Runs one slot from unlock to use. Initialize resets the slot and opens the unlock pop-up when it
 * is due; a claim then sets the first count and, after a pause, shows the onboarding note. A click
 * on the button leads to OnClickUse or to the purchase pop-up, and both ways of paying meet in
 * CompletePurchase. A use stays pending until the host's answer reaches Used, which alone takes
 * one off the count.
 */
#include "Game/Progression/PowerUpSystem/PowerUpUI.h"

#include "Game/Core/HapticManager.h"
#include "Game/Core/SaturatingAdd.h"
#include "Game/Effects/FloatingMoney3D.h"
#include "Kits/AdsLayer.h"

using namespace Velmora::Core;

namespace {

constexpr float c_OnboardingDelay = 0.5f;
constexpr float c_FlightCameraDistance = 5;

// The names follow the order of PowerUpType's values: value 1 gives rv_booster_can_picker. A type
// without a name here makes at() throw, so a new type needs a new entry.
std::string PlacementOf(PowerUpType type) {
    constexpr std::array c_Names{"extra_slot", "can_picker", "extra_box"};
    return fmt::format("rv_booster_{}", c_Names.at(static_cast<size_t>(type)));
}

}  // namespace

void PowerUpUI::Initialize(int count, int level, UseHook onUse, PurchaseHook onPurchase,
                           CountProvider onGetCurrency) {
    m_PendingUseResult = false;
    // Comes before the button is initialised, because the button ignores SetUsed while locked: a
    // slot that was greyed out and is now locked would keep its grey.
    SetUsed(false);
    OnPurchase = std::move(onPurchase);
    OnUse = std::move(onUse);
    m_Count = count;
    m_PowerUpButton->Initialize(*this, level);
    if (m_UnlockPopUp) m_UnlockPopUp->Initialize(*this);
    if (m_PurchasePopUp) m_PurchasePopUp->Initialize(*this, std::move(onGetCurrency));
    // Only the exact level counts: with an unlock level of 5, a slot first initialised at level 6
    // does not open the pop-up.
    if (level == m_UnlockLevel && m_Count == PowerUpData::c_NeverOwned) OpenUnlockPopUp();
}

void PowerUpUI::AddPowerUp(int amount) {
    // The never-owned value is a marker and not a number to add to, so a first grant of 3 gives
    // exactly 3.
    SetCount(m_Count == PowerUpData::c_NeverOwned ? amount : SaturatingAdd(m_Count, amount));
}

void PowerUpUI::SetCount(int count) {
    m_Count = count;
    m_PowerUpButton->SetCount();
}

void PowerUpUI::OnClickUse() {
    // Clicks are ignored while an answer is awaited, so one use cannot be asked for twice.
    if (m_PendingUseResult || m_IsUsed) return;
    m_PendingUseResult = true;
    if (m_OnboardingPanel) m_OnboardingPanel->ClosePanel();
    if (m_DescriptionPanel) m_DescriptionPanel->OpenPanel();
    if (!OnUse) return;
    // The answer may come long after the click, so the slot is checked again before it is touched.
    OnUse(*this, [self = Ref<PowerUpUI>(this)](bool isUsed) {
        if (self) self->Used(isUsed);
    });
}

// A refusal costs nothing: the count stays, the note closes and the button can be pressed again.
void PowerUpUI::Used(bool isUsed) {
    m_PendingUseResult = false;
    if (isUsed) {
        SetCount(SaturatingAdd(m_Count, -1));
        if (m_IsSingleUse) SetUsed(true);
    }
    if (m_DescriptionPanel) m_DescriptionPanel->ClosePanel();
    m_PowerUpButton->Released();
}

void PowerUpUI::SetUsed(bool isUsed) {
    m_IsUsed = isUsed;
    m_PowerUpButton->SetUsed(isUsed);
}

void PowerUpUI::OpenPurchasePopUp() {
    m_PurchasePopUp->OpenPanel();
    PowerUpPopUpOpenStatus.Raise(true);
}

void PowerUpUI::ClosePurchasePopUp() {
    m_PurchasePopUp->ClosePanel();
    m_PowerUpButton->Released();
    PowerUpPopUpOpenStatus.Raise(false);
}

void PowerUpUI::UpdateAffordabilities() {
    if (m_PurchasePopUp) m_PurchasePopUp->UpdateAffordability();
}

void PowerUpUI::OnClickPurchase(SceneObject& /*buttonTransform*/) { CompletePurchase(m_PurchaseCost); }

void PowerUpUI::OnClickRV(SceneObject& buttonTransform) {
    HapticManager::SetVibration(Haptics::SoftImpact);
    Kits::Get<AdsLayer>().ShowRewarded(
        this, PlacementOf(m_Type), [this, button = Ref<SceneObject>(buttonTransform)] { RVRewarded(*button); },
        [this] { RVClosed(); });
}

void PowerUpUI::RVRewarded(SceneObject& /*buttonTransform*/) { CompletePurchase(c_PaidByAd); }

// The count is raised before the hook runs, so a host that reads it there sees the new total: 2
// owned and 3 bought read as 5. For an ad the price is c_PaidByAd, which is negative and must not
// be charged as coins.
void PowerUpUI::CompletePurchase(int price) {
    AddPowerUp(m_PurchaseCount);
    if (OnPurchase) OnPurchase(price, m_PurchaseCount, m_Type);
    ClosePurchasePopUp();
}

void PowerUpUI::OpenUnlockPopUp() {
    m_UnlockPopUp->OpenPanel();
    PowerUpPopUpOpenStatus.Raise(true);
}

void PowerUpUI::OnClickUnlock(SceneObject& buttonTransform) {
    PowerUpPopUpOpenStatus.Raise(false);
    if (const auto flights = FloatingMoney3D::Instance()) {
        const Ref<SceneObject> target = m_PowerUpButton->Object();
        flights->Create3DFloatingObjectCall(1, buttonTransform.Position(), m_FloatingItemTemplate, target, false, 0,
                                            true, nullptr, c_FlightCameraDistance);
    }
    m_UnlockPopUp->ClosePanel();
    // Replaces the never-owned marker on which Initialize decides whether to open this pop-up.
    SetCount(m_UnlockCount);
    StartSequence(UnlockPowerUpSequence());
}

Sequence PowerUpUI::UnlockPowerUpSequence() {
    co_await Seconds(c_OnboardingDelay);
    if (m_OnboardingPanel) m_OnboardingPanel->OpenPanel();
}
