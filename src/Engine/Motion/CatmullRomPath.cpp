/*
 * Measures the curve once, as a running sum of straight distances between samples, then turns a
 * share of the length into a knot by looking it up in that table.
 */
#include "Engine/Motion/CatmullRomPath.h"

#include <stdexcept>

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : m_Points(std::move(points)), m_Resolution(static_cast<float>(resolution)) {
    if (m_Points.empty() || resolution < 1) throw std::invalid_argument("A path needs a point and a resolution");

    // Three points at a resolution of 10 give 20 samples and, with the start, 21 distances.
    const size_t samples = (m_Points.size() - 1) * static_cast<size_t>(resolution);
    m_Distances.reserve(samples + 1);
    m_Distances.push_back(0);
    Vec3 previous = m_Points.front();
    for (size_t i = 1; i <= samples; ++i) {
        const Vec3 point = AtKnot(static_cast<float>(i) / m_Resolution);
        m_Distances.push_back(m_Distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 CatmullRomPath::At(float share) const {
    const float distance = Clamp01(share) * m_Distances.back();
    // Finds the first distance that is strictly greater, so the division below is never by zero,
    // even where points coincide. A single point has only the distance 0 and returns at the next
    // check.
    const auto after = std::ranges::upper_bound(m_Distances, distance);
    if (after == m_Distances.end()) return m_Points.back();

    const auto before = after - 1;
    // With distances 0, 2 and 6, a distance of 3 is a quarter of the way from sample 1 to sample
    // 2, which is knot 1.25 / resolution.
    const float between = (distance - *before) / (*after - *before);
    return AtKnot((static_cast<float>(before - m_Distances.begin()) + between) / m_Resolution);
}

// Knot k is point k; the ends stand in for the neighbours that they lack.
Vec3 CatmullRomPath::AtKnot(float knot) const {
    const int segment = static_cast<int>(knot);
    const auto point = [&](int offset) {
        return m_Points[static_cast<size_t>(
            std::clamp(segment + offset, 0, static_cast<int>(m_Points.size()) - 1))];
    };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = knot - static_cast<float>(segment);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}
