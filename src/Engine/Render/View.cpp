/*
 * Gathers what one camera is to draw, with mesh instances grouped so that one draw call can cover
 * each group. Begin has to run first in a frame: it empties the lists and sets the planes that
 * Sees tests against.
 */
#include "Engine/Render/View.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

void View::Begin(const Camera& camera) {
    target = camera.m_Target.get();
    background = camera.m_Background;
    worldToClip = camera.WorldToClip();
    isOrthographic = camera.m_IsOrthographic;

    const Quat rotation = camera.Object().Rotation();
    eye = camera.Object().Position();
    right = rotation * c_Right;
    up = rotation * c_Up;
    forward = rotation * c_Forward;

    // In clip space the view is where -w <= x, y, z <= w.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < std::ssize(m_Sides); ++side) {
        // Sides 0 and 1 stand for x >= -w and x <= w, and the next pairs do the same for y and z.
        const Vec4 plane = side % 2 ? rows[3] - rows[side / 2] : rows[3] + rows[side / 2];
        const float length = glm::length(Vec3(plane));
        // With a normal of length 1, distances are in world units and can be compared with a
        // radius.
        m_Sides[side] = {Vec3(plane) / length, plane.w / length};
    }

    for (auto& [batch, instances] : meshes) instances.clear();
    for (QuadList* list : {&shadows, &ribbons, &quads, &ribbonsOnTop, &quadsOnTop}) list->Clear();
}

bool View::Sees(Vec3 centre, float radius) const {
    // Only a sphere wholly behind one plane is rejected, so one near a corner may pass though it
    // is out of sight.
    return std::ranges::all_of(
        m_Sides, [&](const Plane& side) { return glm::dot(centre, side.normal) + side.distance >= -radius; });
}

bool View::IsEmpty() const {
    for (const QuadList* list : {&shadows, &ribbons, &quads, &ribbonsOnTop, &quadsOnTop}) {
        if (!list->Quads().empty()) return false;
    }
    // Used batches stay in the map, so each one's instances have to be checked.
    return std::ranges::all_of(meshes, [](const auto& batch) { return batch.second.empty(); });
}

void View::AddMesh(const Mesh& mesh, const Mat4& matrix, const Material& material) {
    AddInstance(material.color.a < 1 ? MeshPass::Translucent : MeshPass::Opaque, mesh,
                {matrix, material.color, material.shading == Shading::Lit ? 1.0f : 0.0f});
}

void View::AddOutline(const Mesh& mesh, const Mat4& matrix, Color color, float width, float floor) {
    AddInstance(MeshPass::Outline, mesh, {matrix, color, 0, width, floor});
}

void View::AddInstance(MeshPass pass, const Mesh& mesh, const MeshInstance& instance) {
    // The determinant is negative when an odd number of axes is mirrored; two mirrored axes cancel
    // out.
    const float volume = glm::determinant(glm::mat3(instance.matrix));
    // Scaling to nothing is how a part is hidden.
    if (volume != 0 && instance.color.a > 0) meshes[{pass, &mesh, volume < 0}].push_back(instance);
}
