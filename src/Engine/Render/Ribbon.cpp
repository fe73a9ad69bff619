/*
 * Measures the segments between knots as the camera sees them, then lays down a half circle, the
 * joints and segments in turn, and a closing half circle. Measuring has to come first, because
 * AddJoint moves the corners that it sets and AddSegment reads them. Directions are flat vectors
 * along the view's right and up, which Beside turns back into points in the world.
 */
#include "Engine/Render/Ribbon.h"

#include "Engine/Assets/Sprite.h"

namespace {

constexpr float c_ShortestSegment = 0.001f;
// The widest turn that one quad of a round joint covers.
constexpr float c_FanStep = c_Pi / 4;
// From lower than this, sliding towards the eye gains too little height.
constexpr float c_LeastSteepness = 0.2f;
constexpr size_t c_LeftSide = 0;
constexpr size_t c_RightSide = 1;

Vec2 Turned(Vec2 vector, float radians) {
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

// Left is a quarter turn counter-clockwise: for (1, 0) it is (0, 1), and right is (0, -1).
Vec2 Across(Vec2 direction, size_t side) {
    return side == c_LeftSide ? Vec2(-direction.y, direction.x) : Vec2(direction.y, -direction.x);
}

}  // namespace

class Ribbon::Cutter {
public:
    Cutter(QuadList& quads, const View& view, std::span<const Knot> knots, std::span<const Stretch> stretches)
        : m_Quads(quads), m_View(view), m_Knots(knots), m_Stretches(stretches) {}

    void Measure(std::vector<Segment>& segments) const {
        segments.clear();
        for (size_t i = 0; i + 1 < m_Knots.size(); ++i) {
            const Vec2 seen = AsSeen(m_Knots[i].position, m_Knots[i + 1].position);
            const float length = glm::length(seen);
            // Knots that nearly coincide on the flat view have no usable direction, and dividing
            // by their length could fail. The segment is left out, and the next one that remains
            // is joined at its own first knot.
            if (length < c_ShortestSegment) continue;

            Segment& segment = segments.emplace_back(i, seen / length, length);
            for (const size_t side : {c_LeftSide, c_RightSide}) {
                segment.start[side].position = Beside(m_Knots[i], Across(segment.direction, side));
                segment.end[side].position = Beside(m_Knots[i + 1], Across(segment.direction, side));
            }
        }
    }

    // Fills the outside of the bend with a fan, and draws both inner corners back to where the edges cross.
    void AddJoint(Segment& before, Segment& after) {
        // With unit directions, the two dot products are the sine and cosine of the turn. From (1,
        // 0) to (0, 1) it is +90 degrees, a left bend, so the left side is the inner one.
        const float turn = Atan2(glm::dot(Across(before.direction, c_LeftSide), after.direction),
                                 glm::dot(before.direction, after.direction));
        const size_t inner = turn > 0 ? c_LeftSide : c_RightSide;
        AddFan(after.firstKnot, Across(before.direction, 1 - inner), turn);

        const Knot& knot = m_Knots[after.firstKnot];
        // The inner edges cross at radius times tan(turn / 2) along both segments: for a right
        // angle and a radius of 0.1, that is 0.1 from the knot.
        const float slope = std::abs(Tan(turn / 2));
        // The test below deducts what the previous joint already took from this edge, so the two
        // insets stay below 1 together and Edge never divides by zero.
        const float inset = slope * knot.radius;
        // In a hairpin they cross beyond the segments' ends, and an overlap is the lesser evil.
        if (inset >= before.length * (1 - before.start[inner].inset) || inset >= after.length) return;
        const Vec3 crossing = Beside(knot, Across(after.direction, inner) + after.direction * slope);
        before.end[inner] = {crossing, inset / before.length};
        after.start[inner] = {crossing, inset / after.length};
    }

    void AddFan(size_t knotIndex, Vec2 from, float radians) {
        const Knot& knot = m_Knots[knotIndex];
        const Color color = ColorAt(static_cast<float>(knotIndex));
        // A half circle takes 4 quads, and a turn of 60 degrees takes 2 of 30 degrees each.
        // Without a turn the count is 0, so the loop adds nothing and the division by it isn't
        // reached.
        const float count = std::ceil(std::abs(radians) / c_FanStep);
        const auto rim = [&](float step) {
            return Vertex(Beside(knot, Turned(from, radians * step / count)), color);
        };
        for (float step = 0; step < count; ++step) {
            // The centre and three points on the rim make one quad, so each step follows the
            // circle with two chords.
            m_Quads.Add({Vertex(knot.position, color), rim(step), rim(step + 0.5f), rim(step + 1)});
        }
    }

    void AddSegment(const Segment& segment) {
        const auto first = static_cast<float>(segment.firstKnot);
        for (const Stretch& stretch : m_Stretches) {
            // Cuts the stretch down to this segment. For the segment from knot 1 to 2, a stretch
            // from 0.5 to 1.75 leaves the shares 0 to 0.75; one that lies elsewhere comes out
            // empty and is skipped.
            const float from = Clamp01(stretch.from - first);
            const float to = Clamp01(stretch.to - first);
            if (from >= to) continue;

            const Color fromColor = stretch.ColorAt(first + from);
            const Color toColor = stretch.ColorAt(first + to);
            // Each side gets its own quads from the middle line outwards, because a bend shortens
            // only the inner edge.
            for (const size_t side : {c_LeftSide, c_RightSide}) {
                m_Quads.Add({Vertex(Middle(segment, from), fromColor), Vertex(Edge(segment, side, from), fromColor),
                             Vertex(Edge(segment, side, to), toColor), Vertex(Middle(segment, to), toColor)});
            }
        }
    }

private:
    // The way between two points, pressed flat along the line of sight.
    Vec2 AsSeen(Vec3 from, Vec3 to) const {
        const Vec3 sight = m_View.TowardsEye(Lerp(from, to, 0.5f));
        const float approach = glm::dot(sight, m_View.forward);
        // The middle of the segment is level with the eye or behind it. A length of zero makes
        // Measure leave it out.
        if (approach >= 0) return Vec2(0);
        // Takes away just enough of the line of sight to leave no part along the view's forward,
        // so right and up describe the rest completely.
        const Vec3 flat = (to - from) - sight * (glm::dot(to - from, m_View.forward) / approach);
        return {glm::dot(flat, m_View.right), glm::dot(flat, m_View.up)};
    }

    // `offset` is in radii. The point slides along the line of sight until it is no lower than the knot, or a
    // ribbon that lies on the ground would sink into it.
    Vec3 Beside(const Knot& knot, Vec2 offset) const {
        const Vec3 point = knot.position + (m_View.right * offset.x + m_View.up * offset.y) * knot.radius;
        const Vec3 sight = m_View.TowardsEye(point);
        // Moving along the line of sight keeps the point at the same place on the screen. If it is
        // 0.1 too low and the sight rises by 0.5 per unit, it moves 0.2 towards the eye.
        const float sunk = knot.position.y - point.y;
        return sunk > 0 && sight.y > c_LeastSteepness ? point + sight * (sunk / sight.y) : point;
    }

    Vec3 Middle(const Segment& segment, float share) const {
        return glm::mix(m_Knots[segment.firstKnot].position, m_Knots[segment.firstKnot + 1].position, share);
    }

    static Vec3 Edge(const Segment& segment, size_t side, float share) {
        const Corner& start = segment.start[side];
        const Corner& end = segment.end[side];
        // Shares inside an inset stay at the corner, and the others spread over what is left: with
        // a start inset of 0.2, a share of 0.6 lies half-way along the edge.
        return glm::mix(start.position, end.position,
                        Clamp01((share - start.inset) / (1 - start.inset - end.inset)));
    }

    Color ColorAt(float place) const {
        // Finds the first stretch that ends beyond the place, which relies on their order. On a
        // border the later stretch wins; at the very end there is none, so the last one serves.
        const auto stretch = std::ranges::upper_bound(m_Stretches, place, {}, &Stretch::to);
        return (stretch == m_Stretches.end() ? m_Stretches.back() : *stretch).ColorAt(place);
    }

    static QuadVertex Vertex(Vec3 position, Color color) {
        static const Vec2 s_White = Sprite::Load("white")->uv.Center();
        return {position, s_White, color};
    }

    QuadList& m_Quads;
    const View& m_View;
    std::span<const Knot> m_Knots;
    std::span<const Stretch> m_Stretches;
};

Color Ribbon::Stretch::ColorAt(float place) const {
    // A stretch without length would divide by zero, so it shows its final colour.
    return to > from ? Lerp(fromColor, toColor, Clamp01((place - from) / (to - from))) : toColor;
}

void Ribbon::Draw(QuadList& quads, const View& view, std::span<const Knot> knots,
                  std::span<const Stretch> stretches) {
    if (knots.size() < 2 || stretches.empty()) return;

    Cutter cutter(quads, view, knots, stretches);
    cutter.Measure(m_Segments);
    // Knots that all fall together still show, as a full circle at the first one.
    if (m_Segments.empty()) return cutter.AddFan(0, {1, 0}, 2 * c_Pi);

    // Sweeps from the left edge round the back to the right one. The closing half circle goes from
    // the right edge round the front.
    cutter.AddFan(m_Segments.front().firstKnot, Across(m_Segments.front().direction, c_LeftSide), c_Pi);
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        if (i + 1 < m_Segments.size()) cutter.AddJoint(m_Segments[i], m_Segments[i + 1]);
        cutter.AddSegment(m_Segments[i]);
    }
    cutter.AddFan(m_Segments.back().firstKnot + 1, Across(m_Segments.back().direction, c_RightSide), c_Pi);
}
