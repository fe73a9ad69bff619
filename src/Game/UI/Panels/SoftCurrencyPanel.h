// The coin counter, which slides between its place on the HUD and its place in the main menu.
#pragma once

#include "Game/UI/Base/ButtonPanel.h"
#include "Game/UI/NumberCounter.h"

namespace Velmora::UI {

class SoftCurrencyPanel : public ButtonPanel {
public:
    void SetLevelSoftCurrency(int value);
    void SetGameplayPosition();
    void SetMainMenuPosition();
    // Standing on its place on the HUD, and not on the way there.
    bool IsAtGameplayPosition() const;

    Ref<NumberCounter> m_SoftCurrencyText;
    // The wait before a rise is counted up.
    float m_SoftCurrencyRegisterDelay = 0;
    Ref<SceneObject> m_GameplayPosition;
    Ref<SceneObject> m_MainMenuPosition;
    float m_RepositionDuration = 0.35f;

private:
    void SlideTo(Ref<SceneObject> place);
};

}  // namespace Velmora::UI
