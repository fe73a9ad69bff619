// Moves the link counter and its flame to a corner between four cells, where they hide none of them.
#pragma once

#include "Game/Effects/PulsingTextUIFX.h"

class CounterPerch : public Component {
public:
    void OnFrame() override;

    Ref<PulsingTextUIFX> m_Counter;

private:
    Vec3 m_Perch = c_Zero;
};
