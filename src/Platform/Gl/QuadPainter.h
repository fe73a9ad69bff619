// Draws lists of quads, pictures and glyphs alike, one call for each batch.
#pragma once

#include "Engine/Render/QuadList.h"
#include "Platform/Gl/GlHelpers.h"
#include "Platform/Gl/GlObject.h"
#include "Platform/Gl/Shader.h"
#include "Platform/Gl/TargetPictures.h"

class QuadPainter {
public:
    QuadPainter();

    void Draw(const QuadList& list, const Mat4& toClip, const TargetPictures& targets, FrameCost& cost);

private:
    void UploadAtlas();
    void ReserveIndices(size_t quadCount);

    Shader m_Shader;
    GlVertexArray m_Inputs;
    GlBuffer m_Vertices;
    GlBuffer m_Indices;
    size_t m_IndexedQuads = 0;
    GlTexture m_Atlas;
};
