// Keeps its object on the commander's cell, for a hint that is written before anyone knows where he will stand.
#pragma once

#include "Game/Pelloran/Core/GridManager.h"

class CommanderMarker : public Component {
public:
    // He belongs to the last cell of a link from the moment of its release.
    void OnFrame() override {
        if (const auto commander = m_Board->GetPlayer())
            Object().SetPosition(commander->Object().Parent()->Position());
    }

    Ref<GridManager> m_Board;
};
