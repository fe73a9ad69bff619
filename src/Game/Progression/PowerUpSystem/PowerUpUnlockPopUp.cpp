/*
 * Shows the starting count of a newly reached power-up and passes the claim to the slot, along
 * with the icon as the place where the item's flight begins. Initialize must run before a click,
 * since it sets the slot.
 */
#include "Game/Progression/PowerUpSystem/PowerUpUnlockPopUp.h"

#include "Game/Core/HapticManager.h"
#include "Game/Progression/PowerUpSystem/PowerUpUI.h"

using namespace Velmora::Core;

void PowerUpUnlockPopUp::OnCreated() {
    UIPanel::OnCreated();
    m_Button->AddListener(this, [this] { OnClick(); });
}

void PowerUpUnlockPopUp::Initialize(PowerUpUI& powerUp) {
    m_PowerUpUI = powerUp;
    m_CountText->SetText(fmt::format("x{}", powerUp.m_UnlockCount));
}

void PowerUpUnlockPopUp::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    m_Button->SetInteractibility(true);
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
}

void PowerUpUnlockPopUp::OnClick() {
    HapticManager::SetVibration(Haptics::MediumImpact);
    ClosePanel();
    // One opening allows one claim; OpenPanel enables the button again.
    m_Button->SetInteractibility(false);
    m_PowerUpUI->OnClickUnlock(m_IconTransform->Object());
}
