/*
 * Draws each batch that has instances with one instanced call. Vertices and indices stay on the
 * GPU under the mesh's id, while instances are sent anew for each batch through one buffer that
 * all meshes share. Draw sets the uniforms once, then per batch picks blending and culling, has
 * Bind select the mesh's vertex array and uploads the instances. The vertex shader does the
 * lighting and swells the outlines.
 */
#include "Platform/Gl/MeshPainter.h"

namespace {

// All light is worked out per vertex: without a GPU, every instruction per pixel is paid for in frame time.
constexpr const char* c_VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 hullNormal;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec4 tint;
layout(location = 5) in vec3 style;
layout(location = 6) in mat4 placement;

uniform mat4 worldToClip;
uniform vec3 towardsEye;
uniform vec3 towardsSun;
uniform vec4 litTone;
uniform vec4 shadeTone;
uniform vec4 rimColor;

out vec4 color;

void main() {
    float light = style.x, outline = style.y, outlineFloor = style.z;
    mat3 axes = mat3(placement);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 facing = normalize(axes * ((outline > 0.0 ? hullNormal : normal) / squaredScale));
    vec3 world = axes * position + placement[3].xyz + facing * outline;
    gl_Position = worldToClip * vec4(world, 1.0);

    // An outline is a swollen copy whose depth is set back, so that it circles the whole figure and not each of
    // its parts, but never so far that the floor would hide it.
    float setBack = clamp(0.85 * (world.y - outlineFloor) / max(towardsEye.y, 0.1), 0.0, 12.0 * outline);
    vec2 behind = gl_Position.zw - (worldToClip * vec4(towardsEye, 0.0)).zw * setBack;
    if (outline > 0.0) gl_Position.z = behind.x / behind.y * gl_Position.w;

    vec4 base = outline > 0.0 ? tint : tint * paint;
    vec3 tone = mix(shadeTone.rgb, litTone.rgb, smoothstep(-0.2, 0.75, dot(facing, towardsSun)));
    // Level ground gets no rim, which would wash it out under a low camera.
    float grazing = 1.0 - abs(dot(facing, towardsEye));
    float rim = grazing * grazing * grazing * min(1.0, 4.0 * (1.0 - facing.y)) * rimColor.a;
    vec3 lit = mix(base.rgb * tone, rimColor.rgb, rim);
    color = vec4(mix(base.rgb, lit, light) * base.a, base.a);
})";

constexpr const char* c_FragmentShader = R"(
in vec4 color;
out vec4 pixel;

void main() { pixel = color; })";

}  // namespace

MeshPainter::MeshPainter() : m_Shader(c_VertexShader, c_FragmentShader) {}

// Leaves culling off, but blending as the last batch drawn had it, so whatever draws next must set
// its own.
void MeshPainter::Draw(const View& view, const Light& light, FrameCost& cost) {
    m_Shader.Use();
    m_Shader.Set("worldToClip", view.worldToClip);
    m_Shader.Set("towardsEye", -view.forward);
    m_Shader.Set("towardsSun", light.direction);
    m_Shader.Set("litTone", light.litTone);
    m_Shader.Set("shadeTone", light.shadeTone);
    m_Shader.Set("rimColor", light.rimColor);
    glEnable(GL_CULL_FACE);

    for (const auto& [batch, instances] : view.meshes) {
        if (instances.empty()) continue;
        SetCapability(GL_BLEND, batch.pass != MeshPass::Opaque);
        // Mirroring reverses the winding of the triangles, so front and back trade places.
        glCullFace(batch.isMirrored ? GL_FRONT : GL_BACK);

        Bind(*batch.mesh);
        // This gives the same buffer name new storage, so the inputs that Bind described from it
        // stay valid.
        UploadBuffer<MeshInstance>(GL_ARRAY_BUFFER, m_Instances, instances, GL_STREAM_DRAW);
        const size_t indexCount = batch.mesh->indices.size();
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        // 36 indices drawn for 10 instances count as 120 triangles.
        cost.CountCall(indexCount / 3 * instances.size());
    }
    glDisable(GL_CULL_FACE);
}

// Reads a mesh's data only when its id is new. From then on the id stands for it, so vertices
// changed under a known id would not reach the GPU.
void MeshPainter::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = m_Meshes.try_emplace(mesh.id);
    const UploadedMesh& uploaded = entry->second;
    glBindVertexArray(uploaded.inputs);
    if (!isNew) return;

    // The vertex array must be bound by now, as it records the index buffer. Vertex buffers are
    // recorded by DescribeInput instead, from whatever GL_ARRAY_BUFFER is bound at that moment.
    UploadBuffer<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, mesh.indices, GL_STATIC_DRAW);
    UploadBuffer<MeshVertex>(GL_ARRAY_BUFFER, uploaded.vertices, mesh.vertices, GL_STATIC_DRAW);
    DescribeInput<MeshVertex>(0, 3, offsetof(MeshVertex, position));
    DescribeInput<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
    DescribeInput<MeshVertex>(2, 3, offsetof(MeshVertex, hullNormal));
    DescribeInput<MeshVertex>(3, 4, offsetof(MeshVertex, color));

    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    DescribeInput<MeshInstance>(4, 4, offsetof(MeshInstance, color), 1);
    // Reads light and the two floats that follow it, which the shader takes as light, outline and
    // outlineFloor.
    DescribeInput<MeshInstance>(5, 3, offsetof(MeshInstance, light), 1);
    // A mat4 input takes one location per column, here 6 to 9.
    for (GLuint column = 0; column < 4; ++column) {
        DescribeInput<MeshInstance>(6 + column, 4, offsetof(MeshInstance, matrix) + column * sizeof(Vec4), 1);
    }
}
