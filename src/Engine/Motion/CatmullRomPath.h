// A smooth path through points, travelled at an even speed.
#pragma once

#include <vector>

#include "Engine/Scene/Math.h"

class CatmullRomPath {
public:
    // `resolution` is the number of samples per segment from which lengths are measured.
    CatmullRomPath(std::vector<Vec3> points, int resolution);

    // The point at a share of the path's length, from 0 to 1.
    Vec3 At(float share) const;

private:
    Vec3 AtKnot(float knot) const;

    std::vector<Vec3> m_Points;
    std::vector<float> m_Distances;  // from the start to each sample
    float m_Resolution;
};
