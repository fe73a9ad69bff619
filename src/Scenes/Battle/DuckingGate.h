// Shrinks a gate to the commander's feet while he stands in it, since the arch and its number would hide him. The
// number fades out as the gate ducks: drawn towards the camera, it would still lie over his body.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Text/WorldLabel.h"

class DuckingGate : public Component {
public:
    void OnFrame() override;

private:
    void FadeLabels(float shown);

    // How long he has been in the gate; it runs down again when he has left.
    float m_Stay = 0;
    // With the alpha of its colour and of its edge as made.
    std::vector<std::tuple<Ref<WorldLabel>, float, float>> m_Labels;
};
