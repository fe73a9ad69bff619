// The +n gate: adds n squads to the line as the commander passes it, and is used up at once.
#pragma once

#include "Engine/Text/WorldLabel.h"
#include "Game/Pelloran/GridItems/GateItem.h"

class GateAddition : public GateItem {
public:
    void OnPassed(Character& character) override;
    bool Consume() override;
    int GetValue() const override { return m_Addition; }

    // 0 once used.
    int m_Addition = 0;
    Ref<WorldLabel> m_Text;
};
