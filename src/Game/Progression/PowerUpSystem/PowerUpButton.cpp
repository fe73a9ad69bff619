/*
 * Draws a slot's lock, count and buy badge, and turns a click into a use or an offer to buy,
 * depending on the count. The click shrinks the button, and the slot calls Released once the use
 * is answered or the pop-up closes.
 */
#include "Game/Progression/PowerUpSystem/PowerUpButton.h"

#include "Engine/Motion/Tweens.h"
#include "Game/Core/HapticManager.h"
#include "Game/Progression/PowerUpSystem/PowerUpUI.h"

using namespace Velmora::Core;

namespace {

constexpr float c_PressedScale = 0.9f;
constexpr float c_PressDuration = 0.15f;

}  // namespace

void PowerUpButton::OnCreated() {
    m_Button->AddListener(this, [this] { OnClick(); });
}

void PowerUpButton::Initialize(PowerUpUI& powerUp, int level) {
    m_PowerUpUI = powerUp;
    const bool everUnlocks = powerUp.m_UnlockLevel != PowerUpUI::c_NeverUnlocks;
    // The never-unlocks value is -1, which any ordinary level would pass, so it is tested
    // separately. With an unlock level of 5, level 4 is locked and level 5 is open.
    const bool isUnlocked = everUnlocks && level >= powerUp.m_UnlockLevel;
    m_LockedText->SetText(everUnlocks ? fmt::format("Lv {}", powerUp.m_UnlockLevel) : "");
    m_Button->SetInteractibility(isUnlocked);
    m_CountObj->SetActive(isUnlocked);
    m_LockedObj->SetActive(!isUnlocked);
    m_UnlockedObj->SetActive(isUnlocked);
    SetCount();
}

void PowerUpButton::SetCount() {
    // A slot that the save record has no entry for is never initialised, yet may be granted something.
    if (!m_PowerUpUI) return;
    const int count = m_PowerUpUI->GetCount();
    m_CountText->SetText(std::to_string(count));
    m_CountText->Object().SetActive(count > 0);
    m_PurchaseObj->SetActive(count <= 0);
}

void PowerUpButton::SetUsed(bool isUsed) {
    // A locked slot is left alone; otherwise SetUsed(false) would make its button clickable.
    if (m_LockedObj->IsActiveSelf()) return;
    m_UnlockedObj->SetActive(true);
    m_GreyOutObj->SetActive(isUsed);
    m_Button->SetInteractibility(!isUsed);
}

void PowerUpButton::OnClick() {
    if (!m_PowerUpUI) return;
    HapticManager::SetVibration(Haptics::MediumImpact);
    // First, because a host that answers at once releases the button before the call returns.
    ScaleTo(c_PressedScale);
    if (m_PowerUpUI->GetCount() <= 0) {
        m_PowerUpUI->OpenPurchasePopUp();
    } else {
        m_PowerUpUI->OnClickUse();
    }
}

void PowerUpButton::Released() { ScaleTo(1); }

void PowerUpButton::ScaleTo(float scale) {
    // Press and release can follow each other within the tween's time, so the earlier one is
    // stopped before it pulls the scale the other way.
    Tweens::Kill(Object());
    Tweens::Scale(this, Object(), scale, c_PressDuration);
}

Vec3 PowerUpButton::GetPosition() const { return m_Button->Object().Position(); }
