// A glTF model from assets/models/: a tree of rigid parts, their materials and its named animations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/ModelFile.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Math.h"

struct Bounds3 {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

class Model {
public:
    // By the file's stem; kept until the process ends. Throws when there is no such model.
    static const Model* Load(const std::string& name);

    // The top-level nodes that have a mesh, each as a model of its own around the node's origin.
    struct Piece {
        const Model* model;
        Vec3 position;
    };
    std::vector<Piece> Pieces() const;

    // Where a named node rests. Throws when there is none.
    Vec3 NodePosition(std::string_view node) const;
    const Bounds3& Bounds() const { return m_Bounds; }
    const std::vector<Material>& Materials() const { return m_File.materials; }
    bool HasMaterial(std::string_view name) const { return std::ranges::count(m_File.materialNames, name) > 0; }
    // Throws when there is none.
    int MaterialIndex(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
    // Null when there is none.
    const Animation* FindAnimation(std::string_view name) const;
    const std::vector<ModelFile::Node>& Nodes() const { return m_File.nodes; }

private:
    Model(std::string name, ModelFile file);

    void CutIntoPieces();

    std::string m_Name;
    ModelFile m_File;
    // Of each node, in the model's space.
    std::vector<Mat4> m_RestMatrices;
    Bounds3 m_Bounds;
    std::vector<Model> m_Pieces;
    Vec3 m_PlaceInWhole{0};
};
