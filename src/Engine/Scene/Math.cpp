/*
 * Builds directions, rotations and placements, with fallbacks where the input has no usable
 * direction. The trigonometric helpers compute in double and narrow only the result.
 */
#include "Engine/Scene/Math.h"

#include <limits>

namespace {
constexpr float c_ShortestDirection = 0.00001f;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > c_ShortestDirection ? vector / length : c_Zero;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // In a quaternion product the rightmost factor acts first, hence z is written last.
    return glm::angleAxis(radians.y, c_Up) * glm::angleAxis(radians.x, c_Right) *
           glm::angleAxis(radians.z, c_Forward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == c_Zero) return c_NoRotation;

    // The cross product shrinks as `up` nears the view direction, so it needs normalizing. For up
    // +y and forward +z it gives +x.
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking straight along `up` leaves the roll open; any axis across the view will do.
    if (x == c_Zero) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? c_Forward : c_Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Tan(float radians) { return static_cast<float>(std::tan(double{radians})); }
float Atan(float slope) { return static_cast<float>(std::atan(double{slope})); }
float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }

Quat Slerp(Quat from, Quat to, float share) {
    return Quat(glm::slerp(glm::dquat(from), glm::dquat(to), double{share}));
}

Mat4 PlacementMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Matrices are stored by column, so scaling a whole rotated axis is the same as scaling before
    // rotating.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float Plane::DistanceAlong(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) <= std::numeric_limits<float>::denorm_min()) return 0;
    // The result counts in lengths of the direction, which need not be 1. From height 5 straight
    // down to the plane y = 0, approach is -1 and the distance is -5 / -1 = 5.
    return (-glm::dot(ray.origin, normal) - distance) / approach;
}
