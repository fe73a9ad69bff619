// The pop-up that shows the lives and offers the missing ones for coins, or one for an ad or for free. The lives
// manager tells it of every change; what its buttons do is up to the hooks, any of which may be left empty.
#pragma once

#include <vector>

#include "Engine/Text/Text.h"
#include "Game/Progression/Hooks.h"
#include "Game/Progression/LivesSystem/LifeIcon.h"
#include "Game/UI/Base/UIButton.h"
#include "Game/UI/Base/UIPanel.h"

namespace Velmora::UI {

class LivesRefillPanel : public UIPanel {
public:
    void Initialize(int refillLifeCost, CountProvider onGetCurrency, ButtonHook onPurchase, ButtonHook onRV,
                    ButtonHook onFreeLives, CountProvider onGetFreeLivesLeft);

    // Takes effect with the next OnLivesChanged.
    void SetMaxLives(int maxLives) { m_MaxLives = maxLives; }
    void OnLivesChanged(int lives);
    void OnTimeToNextLifeChanged(std::string_view remainingTimeString);
    // Of all the missing lives together.
    int Price() const;

    void CloseRefillPanel();
    void OnClickCurrencyButton();
    void OnClickRVButton();
    void OnClickFreeLivesButton();

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

    CountProvider OnGetCurrency;
    CountProvider OnGetFreeLivesLeft;
    ButtonHook OnClickPurchase;
    ButtonHook OnClickFreeLives;
    ButtonHook OnClickRV;

    // Free for a host's use; the pop-up asks OnGetFreeLivesLeft.
    int m_FreelivesLeft = 0;
    int m_RefillLifeCost = 15;
    Ref<UIButton> m_CloseButton;
    Ref<SceneObject> m_FullLivesGroup;
    Ref<SceneObject> m_LifeTimeCounterGroup;
    Ref<Text> m_LifeTimeCounterText;
    std::vector<Ref<LifeIcon>> m_ActiveLiveIcons;
    Ref<SceneObject> m_LivesGroup;
    Ref<SceneObject> m_InfiniteLivesGroup;
    std::vector<Ref<Text>> m_RefillLivesAmountTexts;
    Ref<Text> m_RefillLivesCostText;
    Ref<UIButton> m_RefillButton_Currency;
    Ref<UIButton> m_RefillButton_RV;
    Ref<UIButton> m_RefillButton_Free;
    Ref<Text> m_FreeRefillLeftText;

private:
    void ShowLives(int lives);
    void ShowOffer();
    void UpdateAffordability();

    int m_MaxLives = 5;
    int m_MissingLives = 0;
    bool m_IsAffordable = true;
};

}  // namespace Velmora::UI
