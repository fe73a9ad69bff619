// Folds a -n gate away as soon as its last use is taken. It removes no one more, and its "-0" would stand on the
// board until the run's end as if it still did; the run's end then takes the gate as before.
#pragma once

#include "Game/Pelloran/GridItems/GateSubtraction.h"

class SpentGate : public Component {
public:
    void OnFrame() override;

    Ref<GateSubtraction> m_Gate;

private:
    bool m_IsFolding = false;
};
