// Turns a level into its hard variant by switching objects and swapping materials.
#pragma once

#include <vector>

#include "Engine/Render/ModelRenderer.h"

struct HardLevelMeshMaterialData {
    Ref<ModelRenderer> m_Renderer;
    int m_MaterialIndex = 0;
    Material m_HardMaterial;
};

class HardLevelModule : public Component {
public:
    // Throws std::out_of_range at a material index that the renderer lacks.
    void Initialize(bool isHardLevel);

    std::vector<Ref<SceneObject>> m_ObjectsToDisable;
    std::vector<Ref<SceneObject>> m_ObjectsToEnable;
    std::vector<HardLevelMeshMaterialData> m_HardLevelMeshMaterialDatas;
};
