// The gem: after it a link may go on in any colour. The commander collects it in passing.
#pragma once

#include "Game/Pelloran/GridItems/GateItem.h"

class GateColorChange : public GateItem {
public:
    using GateItem::Initialize;
    // Flies from a point in the world into the cell that a refill has given it.
    void Initialize(Vec3 origin);

    void SetSelected(bool isSelected) override;
    void OnPassed(Character& character) override;
    int GetValue() const override { return 0; }

protected:
    void ActivateOutline(bool isActive) override { m_Outline->SetEnabled(isActive); }
};
