/*
 * Converts points between world, viewport and screen, and builds the matrix for drawing.
 * WorldToScreen, ScreenToWorld and WorldToClip all take the view's extent from HalfSizeAt, so a
 * change there keeps picking and drawing in agreement. Depth is measured along the object's +z,
 * not along the ray to the point.
 */
#include "Engine/Render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Roster.h"

namespace {
// Keeps a point in the camera's own plane from being divided by zero.
constexpr float c_LeastDepth = 0.00001f;
}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    Runtime::System<Roster<Camera>>().ForEach([&](Camera& camera) {
        // With several main cameras the last one visited wins.
        if (camera.m_IsMain) main = camera;
    });
    return main;
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A point behind a perspective camera keeps its negative depth, so its x and y come out
    // mirrored and only z tells it apart.
    const Vec2 centred = Vec2(local) / HalfSizeAt(std::abs(local.z) < c_LeastDepth ? c_LeastDepth : local.z);
    return ViewportToScreen({centred * 0.5f + 0.5f, local.z});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 centred = Vec2(point) / PixelSize() * 2.0f - 1.0f;
    return Object().Position() + Object().Rotation() * Vec3(centred * HalfSizeAt(point.z), point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const { return {Vec2(point) * PixelSize(), point.z}; }

Ray Camera::ScreenRay(Vec2 point) const {
    // Going from the near plane to the far one also suits an orthographic camera, whose rays are
    // parallel.
    const Vec3 origin = ScreenToWorld({point, m_Near});
    return {origin, Normalized(ScreenToWorld({point, m_Far}) - origin)};
}

Mat4 Camera::WorldToClip() const {
    // The lens angle is worked back from this height, as HalfSizeAt may have widened the view
    // beyond m_FieldOfView.
    const Vec2 half = HalfSizeAt(m_Near);
    const Mat4 lens = m_IsOrthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                          // In double, as Math.h says of the tangent that it takes.
                          : Mat4(glm::perspectiveLH_NO(2 * std::atan(double{half.y} / m_Near), double{Aspect()},
                                                       double{m_Near}, double{m_Far}));
    const Quat turnBack = glm::conjugate(Object().Rotation());
    return lens * PlacementMatrix(turnBack * -Object().Position(), turnBack, c_One);
}

void Camera::OnEnabled() { Runtime::System<Roster<Camera>>().Join(*this); }
void Camera::OnDisabled() { Runtime::System<Roster<Camera>>().Leave(*this); }

Vec2 Camera::PixelSize() const { return m_Target ? m_Target->size : Screen::Size(); }

Vec2 Camera::HalfSizeAt(float depth) const {
    const float aspect = Aspect();
    const float height = m_IsOrthographic ? m_OrthographicSize : depth * Tan(glm::radians(m_FieldOfView) / 2);
    // With m_NarrowestAspect 1.5 on an aspect of 0.75 the factor is 2: the height doubles, and the
    // width is what an aspect of 1.5 would show.
    return Vec2(aspect, 1) * height * std::max(1.0f, m_NarrowestAspect / aspect);
}
