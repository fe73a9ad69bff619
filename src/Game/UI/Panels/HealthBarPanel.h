// The commander's health: this bar both holds it and shows it.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Game/UI/NumberCounter.h"
#include "Game/UI/Panels/LowValuePanel.h"

namespace Velmora::UI {

class HealthBarPanel : public LowValuePanel {
public:
    // A full bar of that much health, without a warning however little it is.
    void Initialize(int value);
    // The health may fall below zero.
    void LooseHealth();
    int GetHealth() const { return m_CurrentValue; }

    // When the bar has finished moving with no health left.
    static inline Event<> OnOutOfHealth;

    Ref<Image> m_FillImage;
    Ref<NumberCounter> m_Text;
    Color m_DefaultColor = c_White;

private:
    void SetValue(int value, float delay = 0);

    int m_MaxValue = 0;
    int m_CurrentValue = 0;
};

}  // namespace Velmora::UI
