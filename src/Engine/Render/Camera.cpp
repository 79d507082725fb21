/*
 * Turns a camera's transform, field of view and clip planes into matrices, and converts points
 * between world, viewport and screen. The screen conversions scale the viewport ones by PixelSize,
 * and both directions rest on HalfExtentAt, so they follow the aspect of the target texture or the
 * screen. Enabled cameras keep themselves in a list in Graphics, which Main searches.
 */
#include "Engine/Render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

std::optional<Vec3> Ray::HitPlane(const Vec3& point, const Vec3& normal) const {
  const float approach = Dot(direction, normal);
  // A ray parallel to the plane never hits, even when it lies in it.
  if (approach == 0) return std::nullopt;
  const float distance = Dot(point - origin, normal) / approach;
  return distance >= 0 ? std::optional(At(distance)) : std::nullopt;
}

Ref<Camera> Camera::Main() {
  const auto cameras = Graphics::I().Cameras();
  // OnEnable appends, so searching from the back finds the camera enabled last.
  const auto main = std::find_if(cameras.rbegin(), cameras.rend(),
                                 [](const Camera* camera) { return !camera->TargetTexture(); });
  return main == cameras.rend() ? nullptr : *main;
}

void Camera::Describe(Fields& fields) {
  fields("fieldOfView", _fieldOfView);
  fields("near", _near);
  fields("far", _far);
  fields("layers", _layers);
  fields("clearColor", _clearColor);
  fields("fog", _hasFog);
  fields("shadows", _hasShadows);
  fields("textureSize", _textureSize);
}

void Camera::SetClipPlanes(float near, float far) {
  _near = near;
  _far = far;
}

const std::shared_ptr<Texture>& Camera::TargetTexture() const {
  if (!_target && _textureSize.x >= 1 && _textureSize.y >= 1) {
    // Fractions of a pixel are dropped; a side below 1 means no texture at all.
    const glm::ivec2 size(_textureSize);
    _target = Texture::ForRendering(size.x, size.y);
  }
  return _target;
}

Vec2 Camera::PixelSize() const {
  return TargetTexture() ? Vec2(_target->Width(), _target->Height()) : Screen::I().Size.Value();
}

float Camera::Aspect() const {
  // Keeps a size of zero from dividing by zero.
  const Vec2 size = glm::max(PixelSize(), 1.f);
  return size.x / size.y;
}

CameraView Camera::View() const {
  const Quat rotation = GetTransform().Rotation();
  return {GetTransform().Position(), rotation * kRight, rotation * kUp, rotation * kForward,
          ViewProjection()};
}

Mat4 Camera::ViewProjection() const {
  const Quat toView = Inverse(GetTransform().Rotation());
  // The inverse of the camera's placement, so the position is both negated and turned. The scale
  // of 1 leaves the object's own scale out.
  const Mat4 view = Compose(toView * -GetTransform().Position(), toView, Vec3(1));
  return glm::perspectiveLH_NO(Radians(_fieldOfView), Aspect(), _near, _far) * view;
}

bool Camera::Sees(const Bounds& worldBounds) const {
  return Frustum(ViewProjection()).Touches(worldBounds);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 local = Inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
  // With a 90 degree field and a square picture, a local point (1, 0, 2) has a half extent of 2
  // and lands at x = 0.5 + 1 / 4 = 0.75.
  const Vec2 half = HalfExtentAt(local.z);
  return {0.5f + Ratio(local.x, 2 * half.x), 0.5f + Ratio(local.y, 2 * half.y), local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z);
  return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
  return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportToRay(const Vec2& point) const {
  // The ray starts on the near plane, not at the camera, so distances along it count from there.
  const Vec3 origin = ViewportToWorld({point, _near});
  return {origin, Normalized(ViewportToWorld({point, _far}) - origin)};
}

Ray Camera::ScreenToRay(const Vec2& point) const { return ViewportToRay(point / PixelSize()); }

void Camera::OnEnable() { Graphics::I()._cameras.push_back(this); }

void Camera::OnDisable() {
  if (Graphics::Exists()) std::erase(Graphics::I()._cameras, this);
}

Vec2 Camera::HalfExtentAt(float distance) const {
  const float halfHeight = distance * std::tan(Radians(_fieldOfView) / 2);
  return {halfHeight * Aspect(), halfHeight};
}

}  // namespace Engine
