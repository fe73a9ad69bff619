// Cuts a band through points into quads that face the camera. Joints and ends are round, and the pieces meet
// without overlapping, so that a translucent ribbon is even.
#pragma once

#include <span>
#include <vector>

#include "Engine/Render/View.h"

class Ribbon {
public:
    struct Knot {
        Vec3 position{0};
        float radius = 0;
    };

    // A stretch over which the colour runs evenly. Places count knots: 1.5 is half-way from the second to the
    // third.
    struct Stretch {
        float from = 0;
        float to = 0;
        Color fromColor;
        Color toColor;

        Color ColorAt(float place) const;
    };

    // The stretches are in order and cover the ribbon without gaps.
    void Draw(QuadList& quads, const View& view, std::span<const Knot> knots, std::span<const Stretch> stretches);

private:
    // One end of a segment's left or right edge.
    struct Corner {
        Vec3 position{0};
        // The share of the segment that it gives up on the inside of a bend.
        float inset = 0;
    };

    struct Segment {
        size_t firstKnot = 0;
        // As the camera sees it, in world units.
        Vec2 direction{0};
        float length = 0;
        // Left, then right.
        std::array<Corner, 2> start;
        std::array<Corner, 2> end;
    };

    // The work on one ribbon.
    class Cutter;

    // Kept for its memory.
    std::vector<Segment> m_Segments;
};
