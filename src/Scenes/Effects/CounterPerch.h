// Moves the link counter and its flame to a corner between four cells, where they hide neither the finger, nor a
// gate's number, nor a squad of the colour that may be linked next, nor the enemies' numbers beyond the board.
#pragma once

#include "Game/Effects/PulsingTextUIFX.h"
#include "Game/Pelloran/Core/GridCell.h"

class CounterPerch : public Component {
public:
    void OnFrame() override;

    Ref<PulsingTextUIFX> m_Counter;

private:
    // `last` is the link's last cell.
    static Vec3 Perch(const GridCell& last);

    Vec3 m_Perch = c_Zero;
};
