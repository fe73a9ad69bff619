/*
 * Fills a HardLevelModule, renderer by renderer, with the material changes for a hard level. The
 * constructor hangs a day and a dusk object on the level and lists them in the module; Darken and
 * Tint then append to its material list.
 */
#include "Scenes/Dusk.h"

#include "Engine/Render/Lighting.h"

namespace {

constexpr std::pair<std::string_view, Color> c_DuskMaterials[] = {
    {"Stone", Color::Hex(0x9A9AC0)},
    {"Leaves", Color::Hex(0x3F9094)},
    {"Slab", Color::Hex(0xA8766A)},
};

}  // namespace

Dusk::Dusk(SceneObject& level)
    : m_Module(level.Add<HardLevelModule>()), m_Day(level.AddChild("Day")), m_Dusk(level.AddChild("Dusk")) {
    m_Module.m_ObjectsToDisable = {m_Day};
    m_Module.m_ObjectsToEnable = {m_Dusk};
    m_Dusk.SetActive(false);

    auto& light = m_Dusk.Add<Lighting>();
    light.m_LitTone = Color::Hex(0xFFEFE2);
    light.m_ShadeTone = Color::Hex(0x9A90D2);
    light.m_RimColor = Color::Hex(0xFFB878, 0.35f);
}

void Dusk::Darken(ModelRenderer& renderer) const {
    // Matched by name, so a model with none of these materials adds no entry.
    for (const auto& [name, color] : c_DuskMaterials) {
        if (!renderer.GetModel()->HasMaterial(name)) continue;
        m_Module.m_HardLevelMeshMaterialDatas.push_back(
            {renderer, renderer.GetModel()->MaterialIndex(name), {color}});
    }
}

void Dusk::Tint(ModelRenderer& renderer, Paint paint) const {
    // The day paint goes on now; the dusk one is only recorded.
    renderer.SetMaterial({paint.byDay, Shading::Unlit});
    m_Module.m_HardLevelMeshMaterialDatas.push_back({renderer, 0, {paint.atDusk, Shading::Unlit}});
}
