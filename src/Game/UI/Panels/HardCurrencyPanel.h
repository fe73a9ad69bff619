// The counter of the second currency.
#pragma once

#include "Game/UI/Base/UIBase.h"
#include "Game/UI/NumberCounter.h"

namespace Velmora::UI {

class HardCurrencyPanel : public UIBase {
public:
    void SetLevelHardCurrency(int value) { m_HardCurrencyText->SetValue(value, m_HardCurrencyRegisterDelay); }

    Ref<NumberCounter> m_HardCurrencyText;
    // The wait before a rise is counted up.
    float m_HardCurrencyRegisterDelay = 0;
};

}  // namespace Velmora::UI
