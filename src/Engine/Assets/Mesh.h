// Triangles of one material. Seen from outside, their corners run anticlockwise.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Math.h"

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = c_Up;
    // The same for all vertices in one place, so that a hull pushed out along it does not tear at sharp edges.
    Vec3 hullNormal = c_Up;
    Color color;
};

struct Mesh {
    // Counts up from 0 in the order of loading.
    size_t id = 0;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};
