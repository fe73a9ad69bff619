/*
 * Turns the bytes of a binary glTF file into a ModelFile. Parse lets tinygltf decode the bytes,
 * then Reader walks the result in a fixed order: materials, meshes, the nodes of one scene,
 * animations. Later steps use what earlier ones leave: nodes copy surfaces from m_Meshes, and
 * tracks find their nodes through m_NodePlaces. Positions, normals and rotations are mirrored on
 * the way, and colours go from linear to sRGB. Failed checks end in std::runtime_error, to which
 * Model::Load adds the model's name.
 */
#include "Engine/Assets/ModelFile.h"

#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

#include <tiny_gltf.h>

namespace {

// glTF is right-handed. Negating z turns rotations about x and y the other way.
constexpr Vec4 c_MirrorPoint{1, 1, -1, 1};
constexpr Vec4 c_MirrorRotation{-1, -1, 1, 1};

// Shared by all files, so ids differ between models. The plain counter needs loading to stay on
// one thread at a time.
size_t s_MeshCount = 0;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// Applies the sRGB curve, with its straight part near black: linear 0.5 becomes about 0.735. Alpha
// is a share and not a brightness, so it stays as it is.
Color FromLinear(Vec4 color) {
    const auto encode = [](float v) {
        return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
    };
    return {encode(color.r), encode(color.g), encode(color.b), color.a};
}

// Numbers that the file lacks keep the fallback's value, and those past the fourth are ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

// Uses memcpy because the bytes may not be aligned for T. A normalised number is divided by the
// largest T, so a byte of 51 becomes 0.2.
template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
    T number;
    std::memcpy(&number, bytes, sizeof number);
    return static_cast<float>(number) / (isNormalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
        default: throw std::runtime_error("signed integer data is not supported");
    }
}

// Adds up the normals of vertices with exactly the same position. At a cube's corner, normals
// along x, y and z give one direction of about (0.577, 0.577, 0.577).
void AddHullNormals(std::vector<MeshVertex>& vertices) {
    const auto placeOf = [](const MeshVertex& v) { return std::array{v.position.x, v.position.y, v.position.z}; };
    std::map<std::array<float, 3>, Vec3> sums;
    for (const MeshVertex& vertex : vertices) sums.try_emplace(placeOf(vertex), 0).first->second += vertex.normal;
    for (MeshVertex& vertex : vertices) {
        const Vec3 shared = Normalized(sums[placeOf(vertex)]);
        // Opposite normals cancel out, as on the two sides of a thin sheet; the vertex then keeps
        // its own.
        vertex.hullNormal = shared == c_Zero ? vertex.normal : shared;
    }
}

NodePose RestPose(const tinygltf::Node& node) {
    Require(node.matrix.empty(), "a node has a matrix in place of a translation, a rotation and a scale");
    // A node without a rotation gets w = 1, which is no turn. The scale below is not mirrored,
    // since a size along z has no direction.
    const Vec4 rotation = ToVector(node.rotation, {0, 0, 0, 1}) * c_MirrorRotation;
    return {ToVector(node.translation, Vec4(0)) * c_MirrorPoint,
            Quat(rotation.w, rotation.x, rotation.y, rotation.z), ToVector(node.scale, Vec4(1))};
}

// Converts one decoded file. It refers to the source, which has to outlive it, and Read moves the
// result out, so a Reader serves for one Read.
class Reader {
public:
    explicit Reader(const tinygltf::Model& source) : m_Source(source) {}

    // Materials go first so that their places equal the file's indices; ReadSurface may add more
    // after them.
    ModelFile Read() {
        for (const auto& material : m_Source.materials) AddMaterial(material);
        for (const auto& mesh : m_Source.meshes) {
            auto& surfaces = m_Meshes.emplace_back();
            for (const auto& primitive : mesh.primitives) surfaces.push_back(ReadSurface(primitive));
        }
        // defaultScene is negative when the file names none, and the first scene is taken. Nodes
        // outside the scene are left out.
        for (int node : m_Source.scenes.at(std::max(m_Source.defaultScene, 0)).nodes) AddNode(node, {});
        for (const auto& animation : m_Source.animations) AddAnimation(animation);
        return std::move(m_File);
    }

private:
    // Components that the data lacks read as 1, which makes a colour opaque.
    std::vector<Vec4> ReadValues(int index) const {
        const auto& accessor = m_Source.accessors.at(index);
        const auto& view = m_Source.bufferViews.at(accessor.bufferView);
        const auto& bytes = m_Source.buffers.at(view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // ByteStride gives -1 for a layout that is not valid, and a Vec4 has no room for more than
        // four components.
        Require(!accessor.sparse.isSparse && stride > 0 && width <= 4, "an accessor is of an unsupported kind");

        std::vector<Vec4> values;
        for (size_t i = 0; i < accessor.count; ++i) {
            const size_t start = view.byteOffset + accessor.byteOffset + i * stride;
            // Checks each element by its own bytes and not by the stride: a position of 12 bytes
            // at 90 overruns a buffer of 100.
            Require(start < bytes.size() && start + width * size <= bytes.size(),
                    "an accessor overruns its buffer");
            Vec4& value = values.emplace_back(1);
            for (int c = 0; c < width; ++c) value[c] = ReadComponent(&bytes[start + c * size], accessor);
        }
        return values;
    }

    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto attribute = primitive.attributes.find(name);
        return attribute == primitive.attributes.end() ? std::vector<Vec4>() : ReadValues(attribute->second);
    }

    size_t AddMaterial(const tinygltf::Material& material) {
        // Any emission makes the material unlit; the emitted colour itself is not kept.
        const bool glows = Vec3(ToVector(material.emissiveFactor, Vec4(0))) != c_Zero;
        m_File.materials.push_back({FromLinear(ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1))),
                                    glows ? Shading::Unlit : Shading::Lit});
        m_File.materialNames.push_back(material.name);
        return m_File.materials.size() - 1;
    }

    ModelFile::Surface ReadSurface(const tinygltf::Primitive& primitive) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        const auto positions = ReadAttribute(primitive, "POSITION");
        const auto normals = ReadAttribute(primitive, "NORMAL");
        auto colors = ReadAttribute(primitive, "COLOR_0");
        Require(normals.size() == positions.size(), "a mesh lacks its normals");
        colors.resize(positions.size(), Vec4(1));

        auto mesh = std::make_shared<Mesh>();
        mesh->id = s_MeshCount++;
        for (size_t i = 0; i < positions.size(); ++i) {
            mesh->vertices.push_back({.position = positions[i] * c_MirrorPoint,
                                      .normal = normals[i] * c_MirrorPoint,
                                      .color = FromLinear(colors[i])});
        }
        AddHullNormals(mesh->vertices);
        // The corners keep the file's order: with z negated and the space read as left-handed, the
        // shape looks the same and its corners still run anticlockwise.
        mesh->indices = ReadIndices(primitive, positions.size());

        Require(primitive.material < std::ssize(m_Source.materials), "a mesh names a missing material");
        // A negative index means no material, so the surface gets a white, lit one at the end of
        // the list.
        return {std::move(mesh),
                primitive.material < 0 ? AddMaterial({}) : static_cast<size_t>(primitive.material)};
    }

    std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        std::vector<uint32_t> indices;
        // Without indices the vertices form triangles in their own order: 0, 1, 2, then 3, 4, 5.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        for (const Vec4 index : ReadValues(primitive.indices)) {
            Require(index.x >= 0 && index.x < static_cast<float>(vertexCount), "a triangle names a missing vertex");
            indices.push_back(static_cast<uint32_t>(index.x));
        }
        return indices;
    }

    void AddNode(int index, std::optional<size_t> parent) {
        const auto& node = m_Source.nodes.at(index);
        const size_t place = m_File.nodes.size();
        // A second visit to a node is refused, which also stops a node that hangs below itself
        // from recursing without end.
        Require(m_NodePlaces.emplace(index, place).second, "a node has two parents");
        m_File.nodes.push_back({node.name, parent, RestPose(node)});
        if (node.mesh >= 0) m_File.nodes.back().surfaces = m_Meshes.at(node.mesh);
        for (int child : node.children) AddNode(child, place);
    }

    void AddAnimation(const tinygltf::Animation& source) {
        Animation& animation = m_File.animations.emplace_back();
        animation.name = source.name;
        if (source.extras.Has("loop")) animation.loops = source.extras.Get("loop").Get<bool>();
        if (source.extras.Has("next")) animation.next = source.extras.Get("next").Get<std::string>();
        for (const auto& channel : source.channels) {
            animation.tracks.push_back(ReadTrack(channel, source.samplers.at(channel.sampler)));
            // The animation lasts until the latest last key: tracks that end at 1 and 2.5 give
            // 2.5. Calling back() relies on ReadTrack refusing a track without keys.
            animation.seconds = std::max(animation.seconds, animation.tracks.back().times.back());
        }
    }

    Animation::Track ReadTrack(const tinygltf::AnimationChannel& channel,
                               const tinygltf::AnimationSampler& sampler) const {
        // Cubic splines store three values for each key, which would not pair up with the times.
        Require(sampler.interpolation != "CUBICSPLINE" && channel.target_path != "weights",
                "only linear and stepped movements of whole nodes are supported");
        Animation::Track track{.node = m_NodePlaces.at(channel.target_node),
                               .isStepped = sampler.interpolation == "STEP",
                               .values = ReadValues(sampler.output)};
        for (const Vec4 time : ReadValues(sampler.input)) track.times.push_back(time.x);
        Require(!track.times.empty() && track.times.size() == track.values.size(), "an animation lacks keys");

        if (channel.target_path == "scale") {
            track.property = Animation::Property::Scale;
        } else if (channel.target_path == "rotation") {
            track.property = Animation::Property::Rotation;
            // The same mirroring as in RestPose, so that keys and rest poses share one space.
            for (Vec4& value : track.values) value *= c_MirrorRotation;
        } else {
            for (Vec4& value : track.values) value *= c_MirrorPoint;
        }
        return track;
    }

    const tinygltf::Model& m_Source;
    ModelFile m_File;
    std::vector<std::vector<ModelFile::Surface>> m_Meshes;
    std::map<int, size_t> m_NodePlaces;
};

}  // namespace

ModelFile ModelFile::Parse(std::string_view bytes) {
    tinygltf::Model source;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&source, &error, &warning, data, bytes.size())) {
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    try {
        return Reader(source).Read();
    } catch (const std::out_of_range&) {
        // The at calls in Reader throw std::out_of_range for a bad index. That is not a
        // std::runtime_error, so Model::Load would not catch it unchanged.
        throw std::runtime_error("it refers to a part that it lacks");
    }
}
