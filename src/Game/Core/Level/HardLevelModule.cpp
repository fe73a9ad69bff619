/*
 * Switches objects on, then others off, then replaces single material slots; a level that is not
 * hard is left alone.
 */
#include "Game/Core/Level/HardLevelModule.h"

#include "Engine/Scene/SceneObject.h"

void HardLevelModule::Initialize(bool isHardLevel) {
    if (!isHardLevel) return;
    for (const auto& object : m_ObjectsToEnable) object->SetActive(true);
    for (const auto& object : m_ObjectsToDisable) object->SetActive(false);
    for (const auto& [renderer, index, hardMaterial] : m_HardLevelMeshMaterialDatas) {
        // The renderer takes a whole list, so the other slots are copied along.
        std::vector<Material> materials = renderer->Materials();
        materials.at(index) = hardMaterial;
        renderer->SetMaterials(std::move(materials));
    }
}
