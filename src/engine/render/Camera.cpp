/*
 * Keeps the enabled cameras in the order they were switched on, the last being Main, and converts
 * between world, viewport and screen. The projection, rays and points all use HalfExtent, so they
 * agree on any screen.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/PerLaunch.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {

constexpr float NarrowestAspect = 828.f / 1792;
constexpr float LeastDepth = 1e-4f;

struct RunningCameras : std::vector<Ref<Camera>> {};

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = PerLaunch<RunningCameras>();
    return cameras.empty() ? nullptr : cameras.back().Get();
}

View Camera::GetView() const {
    const Vec2 half = HalfExtent() * nearClip;
    return {Compose(Position(), GetObject().Rotation(), Vec3(1)),
            glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip)};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    // Pixels become -1 to 1 across the screen, so its centre gives (0, 0, 1), straight ahead.
    const Vec3 ahead((pixel / Screen::Size() * 2.f - 1.f) * HalfExtent(), 1);
    return {Position(), GetObject().Rotation() * Normalized(ahead)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(GetObject().Rotation()) * (point - Position());
    // Keeps the division away from zero for points level with the camera; the returned z is still
    // the true distance.
    const float depth = std::abs(local.z) < LeastDepth ? LeastDepth : local.z;
    return {Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

void Camera::OnEnable() {
    PerLaunch<RunningCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerLaunch<RunningCameras>(), this);
}

Vec2 Camera::HalfExtentOf(float degrees) {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Below the narrowest aspect, about 0.462, the view grows taller to keep its width: at 0.4 the
    // factor is 1.155, and 0.4 * 1.155 gives 0.462 again.
    return Vec2(aspect, 1) * std::tan(glm::radians(degrees) / 2) * std::max(1.f, NarrowestAspect / aspect);
}

}  // namespace Engine
