// Draws the meshes of a view, one call for each batch.
#pragma once

#include <unordered_map>

#include "Engine/Render/DrawList.h"
#include "Platform/Gl/GlHelpers.h"
#include "Platform/Gl/GlObject.h"
#include "Platform/Gl/Shader.h"

class MeshPainter {
public:
    MeshPainter();

    void Draw(const View& view, const Light& light, FrameCost& cost);

private:
    struct UploadedMesh {
        GlVertexArray inputs;
        GlBuffer vertices;
        GlBuffer indices;
    };

    // Uploads it on first use.
    void Bind(const Mesh& mesh);

    Shader m_Shader;
    GlBuffer m_Instances;
    // By the mesh's id.
    std::unordered_map<size_t, UploadedMesh> m_Meshes;
};
