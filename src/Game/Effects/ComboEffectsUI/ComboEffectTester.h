// A developer's harness: every click on a collider raises the combo, and a pause ends it.
#pragma once

#include "Game/Effects/ComboEffectsUI/ComboPanel.h"
#include "Game/Effects/RisingTextPanel.h"

class ComboEffectTester : public Component {
public:
    void OnFrame() override;

    Ref<ComboPanel> m_ComboPanel;
    Ref<RisingTextPanel> m_RisingTextPanel;

private:
    SequenceHandle m_ComboCooldownSequence;
    int m_ComboCounter = 1;
};
