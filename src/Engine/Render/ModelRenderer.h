// Shows a model, in the pose of the Animator on the same object when there is one.
#pragma once

#include <vector>

#include "Engine/Assets/Model.h"
#include "Engine/Render/Drawable.h"

class ModelRenderer : public Drawable {
public:
    explicit ModelRenderer(const Model* model);

    const Model* GetModel() const;

    // At first the model's own, in its order.
    const std::vector<Material>& Materials() const;
    void SetMaterials(std::vector<Material> materials);
    // Replaces the first material.
    void SetMaterial(const Material& material);

    void Draw(View& view) override;
};
