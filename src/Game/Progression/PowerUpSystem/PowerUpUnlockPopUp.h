// Presents a power-up that the player has just reached, with a starting count to claim.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"
#include "Game/UI/Base/UIPanel.h"

class PowerUpUI;

class PowerUpUnlockPopUp : public Velmora::UI::UIPanel {
public:
    void Initialize(PowerUpUI& powerUp);
    void OnClick();

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    void OnCreated() override;

    Ref<Text> m_CountText;
    Ref<Velmora::UI::UIButton> m_Button;
    // Where the claimed item starts its flight.
    Ref<UIRect> m_IconTransform;

private:
    Ref<PowerUpUI> m_PowerUpUI;
};
