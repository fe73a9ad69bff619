// Vectors, rotations and rays. Space is left-handed: x right, y up, z away from the player.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float c_Pi = 3.14159265358979f;
inline constexpr Vec3 c_Zero{0, 0, 0};
inline constexpr Vec3 c_One{1, 1, 1};
inline constexpr Vec3 c_Right{1, 0, 0};
inline constexpr Vec3 c_Up{0, 1, 0};
inline constexpr Vec3 c_Forward{0, 0, 1};
inline constexpr Quat c_NoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float SmoothStep(float t) { return Clamp01(t * t * (3 - 2 * t)); }

// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// The zero vector for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// Angles in degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

// The rotation that turns +z towards `forward`; the identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = c_Up);

// libm's float tangent and inverse functions round differently on x86-64 and on 64-bit Arm, and their double
// versions agree, so the game takes these in double, and a seed replays alike on both. tools/cross-replay checks
// that it calls no float one.
float Tan(float radians);
float Atan(float slope);
float Atan2(float y, float x);
// Also in double, since glm::slerp takes an arc cosine.
Quat Slerp(Quat from, Quat to, float share);

// Scales, then rotates, then moves.
Mat4 PlacementMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin = c_Zero;
    Vec3 direction = c_Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// The points p with dot(p, normal) + distance = 0.
struct Plane {
    Vec3 normal = c_Up;
    float distance = 0;

    // How far along the ray the plane lies: negative when it is behind, 0 when the two are parallel.
    float DistanceAlong(const Ray& ray) const;
};

// An upright rectangle.
struct Bounds2 {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners() const { return {min, {min.x, max.y}, max, {max.x, min.y}}; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Bounds2& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    void Include(Vec2 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    bool operator==(const Bounds2&) const = default;
};

// Holds nothing until a point is included.
inline constexpr Bounds2 c_NoBounds{Vec2(INFINITY), Vec2(-INFINITY)};
