// How the camera sees a board of a given size, and so where on the ground each band of the screen lies. The board
// is centred on the world's origin. Places on the screen are shares of a screen of the design's shape (the canvas's
// reference size), from its top left; other shapes of screen see more of the world around that.
#pragma once

#include "Engine/Scene/Math.h"

class Framing {
public:
    static constexpr float c_FieldOfView = 20;

    explicit Framing(Vec2i boardSize);

    Vec3 CameraPosition() const { return m_CameraPosition; }
    static Quat CameraRotation();

    // The point that is seen at a place on the screen, at a height or on the grass.
    Vec3 PointAt(Vec2 place, float height) const;
    Vec3 GrassAt(Vec2 place) const;
    // From the middle of the slab to its outer edges, in x and z.
    Vec2 SlabReach() const { return m_SlabReach; }
    // The scale at which the enemy and the scenery take the same share of the screen behind any board.
    float SceneryScale() const;

private:
    Vec2 m_SlabReach;
    Vec3 m_CameraPosition{0};
};
