// The -n gate: each of its n uses removes a squad that passes it, and it stays on the board while any are left.
#pragma once

#include "Engine/Text/WorldLabel.h"
#include "Game/Pelloran/GridItems/GateItem.h"

class GateSubtraction : public GateItem {
public:
    void OnPassed(Character& character) override;
    bool Consume() override;
    int GetValue() const override { return m_Subtraction; }

    // The uses left; -1 once consumed.
    int m_Subtraction = 0;
    Ref<WorldLabel> m_Text;
};
