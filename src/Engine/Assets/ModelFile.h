// What a binary glTF file holds, in the engine's terms: left-handed space and sRGB colours.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Animation.h"
#include "Engine/Assets/Mesh.h"
#include "Engine/Render/Material.h"

struct ModelFile {
    // Throws std::runtime_error for a file that is damaged or uses what the engine cannot show.
    static ModelFile Parse(std::string_view bytes);

    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        size_t material = 0;
    };

    struct Node {
        std::string name;
        std::optional<size_t> parent;
        NodePose rest;
        std::vector<Surface> surfaces;
    };

    // Depth first: a node is followed by all that hangs below it.
    std::vector<Node> nodes;
    std::vector<Material> materials;
    std::vector<std::string> materialNames;
    std::vector<Animation> animations;
};
