// A named movement of a model's nodes.
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Math.h"

// Where a node is in its parent's space.
struct NodePose {
    Vec3 position = c_Zero;
    Quat rotation = c_NoRotation;
    Vec3 scale = c_One;

    Mat4 Matrix() const { return PlacementMatrix(position, rotation, scale); }
    NodePose BlendedTo(const NodePose& other, float share) const;
};

struct Animation {
    enum class Property { Position, Rotation, Scale };

    struct Track {
        size_t node = 0;
        Property property = Property::Position;
        bool isStepped = false;
        std::vector<float> times;
        // One for each time; a rotation is x, y, z, w.
        std::vector<Vec4> values;
    };

    // Changes what the animation keys of a node, and leaves the rest.
    void Apply(size_t node, float time, NodePose& pose) const;

    std::string name;
    float seconds = 0;
    bool loops = true;
    // What follows an animation that does not loop. When empty, it holds its last pose.
    std::string next;
    std::vector<Track> tracks;
};
