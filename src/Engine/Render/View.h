// What one camera sees in one frame.
#pragma once

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "Engine/Assets/Mesh.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/QuadList.h"

class Camera;

// In the order of drawing.
enum class MeshPass { Opaque, Outline, Translucent };

// What the instances of one draw call have in common.
struct MeshBatch {
    MeshPass pass = MeshPass::Opaque;
    const Mesh* mesh = nullptr;
    // A negative scale turns the triangles inside out.
    bool isMirrored = false;

    bool operator<(const MeshBatch& other) const {
        return std::tie(pass, mesh->id, isMirrored) < std::tie(other.pass, other.mesh->id, other.isMirrored);
    }
};

struct MeshInstance {
    Mat4 matrix{1};
    Color color;
    // 0 shows the colours as they are.
    float light = 1;
    float outlineWidth = 0;
    // The height that an outlined model stands on.
    float outlineFloor = 0;
};

struct View {
    // Takes the camera's point of view and empties the lists, keeping their memory.
    void Begin(const Camera& camera);

    bool Sees(Vec3 centre, float radius) const;
    // The direction from a point to the viewer.
    Vec3 TowardsEye(Vec3 point) const { return isOrthographic ? -forward : Normalized(eye - point); }
    bool IsEmpty() const;

    void AddMesh(const Mesh& mesh, const Mat4& matrix, const Material& material);
    void AddOutline(const Mesh& mesh, const Mat4& matrix, Color color, float width, float floor);

    // The screen when null.
    const RenderTexture* target = nullptr;
    Color background = c_Clear;
    Mat4 worldToClip{1};
    Vec3 eye{0};
    Vec3 right = c_Right;
    Vec3 up = c_Up;
    Vec3 forward = c_Forward;
    bool isOrthographic = false;

    // A batch that has been used stays, empty, in later frames.
    std::map<MeshBatch, std::vector<MeshInstance>> meshes;
    // Drawn after the meshes, in this order: hidden by what stands in front of them.
    QuadList shadows;
    QuadList ribbons;
    QuadList quads;
    // Drawn last, over everything in the view.
    QuadList ribbonsOnTop;
    QuadList quadsOnTop;

private:
    void AddInstance(MeshPass pass, const Mesh& mesh, const MeshInstance& instance);

    // Their normals point inwards.
    std::array<Plane, 6> m_Sides;
};
