// Shows a model, in the pose of the Animator on the same object when there is one.
#pragma once

#include <vector>

#include "Engine/Assets/Model.h"
#include "Engine/Render/Drawable.h"

class Animator;

class ModelRenderer : public Drawable {
public:
    explicit ModelRenderer(const Model* model);

    const Model* GetModel() const { return m_Model; }

    // At first the model's own, in its order.
    const std::vector<Material>& Materials() const { return m_Materials; }
    // Surfaces that the list does not reach show the model's own.
    void SetMaterials(std::vector<Material> materials) { m_Materials = std::move(materials); }
    // Replaces the first material.
    void SetMaterial(const Material& material);

    // An animator does this itself, which spares a search in every frame.
    void SetAnimator(Animator& animator);

    void Draw(View& view) override;
    void DrawOutline(View& view, Color color, float width) const;

private:
    // Visits nothing when the model is out of sight.
    template <class Visit>
    void ForEachSurfaceIn(const View& view, Visit visit) const;

    const Model* m_Model;
    std::vector<Material> m_Materials;
    Ref<Animator> m_Animator;
};
