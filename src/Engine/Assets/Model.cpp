/*
 * Loads a model once and answers questions about its parts. The constructor turns each node's rest
 * pose into a matrix in the model's space and measures the bounds from the vertices. CutIntoPieces
 * then makes a further model from each top-level node that has a mesh, and Pieces hands out
 * pointers into the owner's m_Pieces.
 */
#include "Engine/Assets/Model.h"

#include <stdexcept>

#include "Engine/Assets/Assets.h"

const Model* Model::Load(const std::string& name) {
    const std::string path = fmt::format("models/{}.glb", name);
    return &Assets::Cached<Model>(path, [&] {
        const std::string bytes = Assets::Read(path);
        try {
            Model model(name, ModelFile::Parse(bytes));
            // Not part of the constructor, which also builds the pieces: a piece has a top-level
            // node with a mesh, so it would cut itself again without end.
            model.CutIntoPieces();
            return model;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("The model {} cannot be used: {}", name, error.what()));
        }
    });
}

Model::Model(std::string name, ModelFile file) : m_Name(std::move(name)), m_File(std::move(file)) {
    std::optional<Bounds3> bounds;
    for (const ModelFile::Node& node : m_File.nodes) {
        // Parents come before their children in nodes, so the parent's matrix is already there.
        const Mat4 matrix = node.parent ? m_RestMatrices[*node.parent] * node.rest.Matrix() : node.rest.Matrix();
        m_RestMatrices.push_back(matrix);
        for (const ModelFile::Surface& surface : node.surfaces) {
            for (const MeshVertex& vertex : surface.mesh->vertices) {
                const Vec3 point = matrix * Vec4(vertex.position, 1);
                bounds = bounds ? Bounds3{glm::min(bounds->min, point), glm::max(bounds->max, point)}
                                : Bounds3{point, point};
            }
        }
    }
    // A model without vertices gets a box of zeros.
    m_Bounds = bounds.value_or(Bounds3{});
}

void Model::CutIntoPieces() {
    const auto& nodes = m_File.nodes;
    for (size_t root = 0; root < nodes.size(); ++root) {
        if (nodes[root].parent || nodes[root].surfaces.empty()) continue;

        // All materials are copied, so the surfaces' indices stay right. Animations are not, so a
        // piece has none.
        ModelFile piece{{nodes[root]}, m_File.materials, m_File.materialNames};
        piece.nodes.front().rest.position = c_Zero;
        // In depth-first order the nodes below a root run up to the next node without a parent.
        // Indices shift to the piece: with the root at 5, parent 6 becomes 1.
        for (size_t below = root + 1; below < nodes.size() && nodes[below].parent; ++below) {
            *piece.nodes.emplace_back(nodes[below]).parent -= root;
        }
        m_Pieces.push_back(Model(nodes[root].name, std::move(piece)));
        m_Pieces.back().m_PlaceInWhole = nodes[root].rest.position;
    }
}

std::vector<Model::Piece> Model::Pieces() const {
    std::vector<Piece> pieces;
    for (const Model& piece : m_Pieces) pieces.push_back({&piece, piece.m_PlaceInWhole});
    return pieces;
}

Vec3 Model::NodePosition(std::string_view node) const {
    const auto found = std::ranges::find(m_File.nodes, node, &ModelFile::Node::name);
    if (found == m_File.nodes.end()) throw std::runtime_error(fmt::format("{} has no node {}", m_Name, node));
    // Column 3 of the matrix is its translation.
    return m_RestMatrices[found - m_File.nodes.begin()][3];
}

int Model::MaterialIndex(std::string_view name) const {
    const auto& names = m_File.materialNames;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error(fmt::format("{} has no material {}", m_Name, name));
    return static_cast<int>(found - names.begin());
}

const Animation* Model::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(m_File.animations, name, &Animation::name);
    return found == m_File.animations.end() ? nullptr : &*found;
}
