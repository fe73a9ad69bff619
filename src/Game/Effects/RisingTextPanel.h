// Shows the "+1" and gate labels that rise from the running line.
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Core/SingletonComponent.h"
#include "Game/Effects/RisingTextUIFX.h"

class RisingTextPanel : public SingletonComponent<RisingTextPanel> {
public:
    void EmitText(std::string_view text, Vec3 position, float delay = 0);

    TemplateOf<RisingTextUIFX> mRisingTextUifxTemplate;
};
