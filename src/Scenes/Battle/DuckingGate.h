// Shrinks a gate to the commander's feet while he stands in it, since the arch and its number would hide him.
#pragma once

#include "Engine/Scene/Component.h"

class DuckingGate : public Component {
public:
    void OnFrame() override;

private:
    // How long he has been in the gate; it runs down again when he has left.
    float m_Stay = 0;
};
