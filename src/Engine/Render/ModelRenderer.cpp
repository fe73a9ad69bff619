/*
 * Walks a model's nodes, works out their world matrices and hands every surface to the view, as a
 * mesh or as an outline. Both kinds of drawing share one walk, so an outline follows the same pose
 * and the same visibility test as the model. The matrices live in shared scratch memory, so a
 * visitor must not start another walk.
 */
#include "Engine/Render/ModelRenderer.h"

#include <stdexcept>

#include "Engine/Render/Animator.h"
#include "Engine/Render/View.h"

namespace {

// How far beyond its resting bounds an animation may carry a model.
constexpr float c_AnimatedReach = 2;

// Shared by all renderers, so that a new one needs no memory of its own.
struct PosedNodes {
    std::vector<Mat4> matrices;
};

}  // namespace

ModelRenderer::ModelRenderer(const Model* model) : m_Model(model) {
    if (!model) throw std::invalid_argument("A model renderer needs a model");
    m_Materials = model->Materials();
}

void ModelRenderer::SetMaterial(const Material& material) {
    if (m_Materials.empty()) m_Materials.emplace_back();
    m_Materials.front() = material;
}

void ModelRenderer::SetAnimator(Animator& animator) { m_Animator = animator; }

template <class Visit>
void ModelRenderer::ForEachSurfaceIn(const View& view, Visit visit) const {
    const Animator* animator = m_Animator.Get();
    // A mirrored object has a negative scale, but its size has to stay positive.
    const Vec3 size = glm::abs(Object().Scale()) * m_Model->Bounds().Size();
    // Half the diagonal reaches every corner of the box. A box of 2 by 2 by 1 has a diagonal of 3,
    // so the radius is 1.5, or 3 with an animator.
    const float radius = glm::length(size) / 2 * (animator ? c_AnimatedReach : 1);
    if (!view.Sees(Object().ToWorld(m_Model->Bounds().Center()), radius)) return;

    const Mat4 world = Object().WorldMatrix();
    const auto& nodes = m_Model->Nodes();
    auto& matrices = Runtime::System<PosedNodes>().matrices;
    matrices.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelFile::Node& node = nodes[i];
        const NodePose pose = animator ? animator->PoseOf(i, node.rest) : node.rest;
        // The parent's matrix is read in the same pass, so parents must come before their children
        // in the list.
        matrices[i] = (node.parent ? matrices[*node.parent] : world) * pose.Matrix();
        for (const ModelFile::Surface& surface : node.surfaces) visit(surface, matrices[i]);
    }
}

void ModelRenderer::Draw(View& view) {
    ForEachSurfaceIn(view, [&](const ModelFile::Surface& surface, const Mat4& matrix) {
        // Decided for each surface, so a short list can cover some surfaces while the model's own
        // materials serve the rest.
        const auto& materials = surface.material < m_Materials.size() ? m_Materials : m_Model->Materials();
        view.AddMesh(*surface.mesh, matrix, materials[surface.material]);
    });
}

void ModelRenderer::DrawOutline(View& view, Color color, float width) const {
    // The lower of the object's origin and the bottom of the bounds: at height 1, with a lowest
    // point of -0.5 and a scale of 2, the floor is 0.
    const float floor = Object().Position().y + std::min(m_Model->Bounds().min.y, 0.0f) * Object().Scale().y;
    ForEachSurfaceIn(view, [&](const ModelFile::Surface& surface, const Mat4& matrix) {
        view.AddOutline(*surface.mesh, matrix, color, width, floor);
    });
}
