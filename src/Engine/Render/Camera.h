#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/CameraView.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class Texture;

/// A half-line; its direction has length 1.
struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
  /// Where it meets a plane, if it does.
  std::optional<Vec3> HitPlane(const Vec3& point, const Vec3& normal) const;
};

/// Looks along its object's +z, and draws what it sees onto the screen or into a texture.
///
/// Viewport points run from (0, 0), bottom-left, to (1, 1); screen points are the same in pixels.
/// The z of both is the distance in front of the camera, negative for what lies behind it.
class Camera : public Component {
 public:
  /// The camera that draws the screen: of those with no target texture, the one enabled last.
  static Ref<Camera> Main();

  void Describe(Fields& fields) override;

  /// Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  void SetClipPlanes(float near, float far);

  bool ShowsLayer(Layer layer) const { return _layers.Contains(layer); }
  const Color& ClearColor() const { return _clearColor; }
  bool HasFog() const { return _hasFog; }
  void SetFog(bool hasFog) { _hasFog = hasFog; }
  bool HasShadows() const { return _hasShadows; }

  /// None for a camera that draws the screen. `textureSize` in a template makes one.
  const std::shared_ptr<Texture>& TargetTexture() const;

  Vec2 PixelSize() const;
  float Aspect() const;
  CameraView View() const;
  Mat4 ViewProjection() const;
  bool Sees(const Bounds& worldBounds) const;

  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;
  Ray ViewportToRay(const Vec2& point) const;
  Ray ScreenToRay(const Vec2& point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of what is seen at that distance.
  Vec2 HalfExtentAt(float distance) const;

  float _fieldOfView = 45;
  float _near = 0.5f;
  float _far = 200;
  LayerMask _layers = LayerMask::All();
  Color _clearColor{0.80f, 0.90f, 1, 1};
  bool _hasFog = true;
  bool _hasShadows = true;
  Vec2 _textureSize;
  /// Made when first asked for, which may be before an inactive camera has woken.
  mutable std::shared_ptr<Texture> _target;
};

}  // namespace Engine
