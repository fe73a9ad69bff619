// Celebrates a combo with a pop-up and a sound whose pitch rises with the multiplier.
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Effects/ComboEffectsUI/ComboUIFX.h"

class ComboPanel : public Component {
public:
    void EmitComboUI(Vec3 position, int combo, int reward, int multi);

    TemplateOf<ComboUIFX> mComboUifxTemplate;
    // By multiplier, from 1; the last serves all higher ones.
    std::vector<std::string> m_CheerTexts;
};
