// Collects, while a level is put together, how it changes when it is played as a hard one.
#pragma once

#include <string_view>

#include "Game/Core/Level/HardLevelModule.h"

struct Paint {
    Color byDay;
    Color atDusk;
};

class Dusk {
public:
    // Gives the level its dressing module and the evening light.
    explicit Dusk(SceneObject& level);

    HardLevelModule& Module() const { return m_Module; }
    // The parents of what is seen only by day, and only at dusk.
    SceneObject& DayOnly() const { return m_Day; }
    SceneObject& DuskOnly() const { return m_Dusk; }

    // Darkens whatever stone, leaves and slab the model has.
    void Darken(ModelRenderer& renderer) const;
    // For a model of one plain material.
    void Tint(ModelRenderer& renderer, Paint paint) const;

private:
    HardLevelModule& m_Module;
    SceneObject& m_Day;
    SceneObject& m_Dusk;
};
