// The xn gate: multiplies the soldiers of every squad that passes it.
#pragma once

#include "Engine/Text/WorldLabel.h"
#include "Game/Pelloran/GridItems/GateItem.h"

class GateMultiply : public GateItem {
public:
    void OnPassed(Character& character) override;
    int GetValue() const override { return m_Multiplier; }

    int m_Multiplier = 1;
    Ref<WorldLabel> m_Text;
};
