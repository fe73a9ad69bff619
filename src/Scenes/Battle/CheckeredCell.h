// Gives every other cell of the board a second shade of tile, once the cell knows its place.
#pragma once

#include "Game/Pelloran/Core/GridCell.h"

class CheckeredCell : public Component {
public:
    void OnFirstFrame() override {
        auto& cell = Object().Require<GridCell>();
        if ((cell.m_Index.x + cell.m_Index.y) % 2 == 0) return;
        cell.m_DefaultMaterial = m_OddMaterial;
        cell.m_Renderer->SetMaterial(m_OddMaterial);
    }

    Material m_OddMaterial;
};
