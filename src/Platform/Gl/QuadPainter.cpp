/*
 * Draws a quad list from one vertex upload, with a call for each batch that has something to show.
 * A batch without a texture samples the atlas, which is uploaded once at construction; one with a
 * texture samples the picture that TargetPictures holds for it. The index buffer follows a fixed
 * pattern, so it is rebuilt only when a list outgrows it. Draw turns blending on but leaves the
 * blend function as it finds it, and the shader's colours are premultiplied.
 */
#include "Platform/Gl/QuadPainter.h"

#include <bit>

#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/AtlasPlan.h"

namespace {

constexpr size_t c_IndicesPerQuad = 6;
// Any smaller, and neighbours in the atlas would bleed into each other.
constexpr int c_SmallestAtlasLevel = std::countr_zero(unsigned{AtlasPlan::c_Padding});

// Premultiplied turns (1, 0.5, 0) at alpha 0.5 into (0.5, 0.25, 0, 0.5). The flat outputs are not
// blended between corners: each triangle takes them from its last vertex, so all four corners of a
// quad need the same values.
constexpr const char* c_VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerEdgeColor;
layout(location = 4) in vec2 edgeWidthAndIsGlyph;

uniform mat4 toClip;

out vec2 uv;
out vec4 color;
flat out vec4 edgeColor;
flat out vec2 glyph;

vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb, 1.0) * clamp(straight.a, 0.0, 1.0); }

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = cornerUv;
    color = Premultiplied(cornerColor);
    edgeColor = Premultiplied(cornerEdgeColor);
    glyph = edgeWidthAndIsGlyph;
})";

// A sampler is of low precision unless it says otherwise, which on a phone is too coarse for a field's slope.
// The bias keeps to the full picture down to half size, where it is sharper than the next level.
// A glyph's outlines are one pixel soft at any scale. Where the field is flat there is no outline to soften.
constexpr const char* c_FragmentShader = R"(
uniform mediump sampler2D image;

in vec2 uv;
in vec4 color;
flat in vec4 edgeColor;
flat in vec2 glyph;
out vec4 pixel;

void main() {
    vec4 texel = texture(image, uv, -0.75);
    vec2 slope = vec2(dFdx(texel.a), dFdy(texel.a));
    float sharpness = inversesqrt(max(dot(slope, slope), 0.000001));
    float letter = clamp((texel.a - 0.5) * sharpness + 0.5, 0.0, 1.0);
    float edged = clamp((texel.a - 0.5 + glyph.x) * sharpness + 0.5, 0.0, 1.0);
    pixel = glyph.y > 0.5 ? color * letter + edgeColor * (edged - letter) : color * texel;
})";

// Rounds both edges rather than the size, so that clips that touch still share an edge: 10.4 to
// 20.6 becomes 10 to 21, 11 pixels wide. An inverted clip becomes an empty one, as glScissor
// rejects negative sizes.
void SetClip(const std::optional<Bounds2>& clip) {
    SetCapability(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Vec2i corner = glm::round(clip->min);
    const Vec2i size = glm::max(Vec2i(glm::round(clip->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

QuadPainter::QuadPainter() : m_Shader(c_VertexShader, c_FragmentShader) {
    glBindVertexArray(m_Inputs);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    DescribeInput<QuadVertex>(0, 3, offsetof(QuadVertex, position));
    DescribeInput<QuadVertex>(1, 2, offsetof(QuadVertex, uv));
    DescribeInput<QuadVertex>(2, 4, offsetof(QuadVertex, color));
    DescribeInput<QuadVertex>(3, 4, offsetof(QuadVertex, edgeColor));
    // Two floats are read from here, so the glyph flag must directly follow edgeWidth.
    DescribeInput<QuadVertex>(4, 2, offsetof(QuadVertex, edgeWidth));
    UploadAtlas();
}

void QuadPainter::Draw(const QuadList& list, const Mat4& toClip, const TargetPictures& targets, FrameCost& cost) {
    if (list.Quads().empty()) return;

    m_Shader.Use();
    m_Shader.Set("toClip", toClip);
    glEnable(GL_BLEND);
    glBindVertexArray(m_Inputs);
    // Needs m_Inputs bound, as the vertex array is what remembers the index buffer.
    ReserveIndices(list.Quads().size());
    UploadBuffer<Quad>(GL_ARRAY_BUFFER, m_Vertices, list.Quads(), GL_STREAM_DRAW);

    for (const QuadList::Batch& batch : list.Batches()) {
        const PictureBuffer* picture = batch.texture ? targets.ToShow(*batch.texture) : nullptr;
        // A texture that nothing was drawn into this frame is clear, so there is nothing to show.
        if (batch.texture && !picture) continue;

        glBindTexture(GL_TEXTURE_2D, picture ? picture->Texture() : m_Atlas);
        SetClip(batch.clip);
        // A batch that starts at quad 3 begins 18 indices, or 72 bytes, into the buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * c_IndicesPerQuad), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.first * c_IndicesPerQuad * sizeof(uint32_t)));
        cost.CountCall(batch.count * 2);
    }
    // A scissor left on would also cut off later clears and framebuffer blits.
    SetClip({});
}

void QuadPainter::UploadAtlas() {
    const AtlasImage image = Atlas::Image();
    UploadTexture(m_Atlas, image.size, image.pixels.data());
    // The limit must be set before the mipmaps are made, as generation stops at it. A padding of 8
    // would give level 3, where it has shrunk to one pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, c_SmallestAtlasLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Grows to a power of two and never shrinks: 5 quads make room for 8, which is 48 indices. Corners
// 0 to 3 give the triangles 0, 1, 2 and 0, 2, 3.
void QuadPainter::ReserveIndices(size_t quadCount) {
    if (quadCount <= m_IndexedQuads) return;
    m_IndexedQuads = std::bit_ceil(quadCount);

    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < m_IndexedQuads * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    UploadBuffer<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, GL_STATIC_DRAW);
}
