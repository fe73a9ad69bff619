// The pop-up of a lost level: why it was lost, a retry, and a revive for coins or, without enough of them, for an
// ad. It only reports what was chosen; closing it is up to whoever grants the revive.
#pragma once

#include <vector>

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"
#include "Game/UI/Base/UIPanel.h"

// RV is a rewarded video ad.
enum class ReviveType { Currency, RV };

enum class FailReason { out_of_slots, out_of_time };

struct FailReasonPanelData {
    FailReason failReason = FailReason::out_of_slots;
    Ref<SceneObject> failReasonPanel;
};

namespace Velmora::UI {

class FailPanel : public UIPanel {
public:
    // Wires the two revive buttons; called once.
    void Initialize();
    // With `isDefaultFailReason`, the reason shown last stays.
    void InitializeRevivePanel(bool canRevive, int availableRevives, int reviveCost, int currentCurrency,
                               bool isDefaultFailReason, FailReason failReason);
    void Revive(ReviveType reviveType);

    // The cost in coins, and how it is paid.
    Event<int, ReviveType> OnRevive;

    Ref<SceneObject> m_ReviveButtons;
    Ref<UIButton> m_RetryButton;
    Ref<UIButton> m_ReviveButtonCash;
    Ref<UIButton> m_ReviveButtonRV;
    Ref<Text> m_CostText;
    std::vector<FailReasonPanelData> m_FailReasonPanelDatas;

private:
    bool m_IsAffordable = true;
    int m_ReviveCost = 0;
};

}  // namespace Velmora::UI
