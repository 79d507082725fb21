/*
 * Keeps a canvas registered while it is enabled, and maps points between the screen and the
 * canvas. A canvas on the screen is refitted when the screen's size changes, and its own space is
 * screen pixels. One in the world is painted from Draw and converts points through its camera.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Drawing/CanvasPainter.h"
#include "Engine/Ui/Pointer/PointerRouter.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
  fields("space", _space);
  fields("sortOrder", _sortOrder);
  fields("match", _match);
}

RectTransform& Canvas::GetRect() const {
  // Looked up on first use and then kept, which is why `_rect` is mutable.
  if (!_rect) _rect = RectTransform::Of(GetObject());
  return *_rect;
}

void Canvas::SetMatchWidthOrHeight(std::optional<float> match) {
  _match = match;
  if (!IsInWorld()) FitScreen();
}

Ref<Camera> Canvas::WorldCamera() const { return _worldCamera ? _worldCamera : Camera::Main(); }

std::optional<Vec2> Canvas::FromScreen(Vec2 point) const {
  if (!IsInWorld()) return point;
  const Ref<Camera> camera = WorldCamera();
  if (!camera) return std::nullopt;

  const Transform& transform = GetTransform();
  // The touched point is where the camera's ray meets the canvas's plane, brought into local
  // space. A ray that misses the plane gives none.
  const auto hit = camera->ScreenToRay(point).HitPlane(transform.Position(), transform.Forward());
  if (!hit) return std::nullopt;
  return Vec2(transform.InverseTransformPoint(*hit));
}

std::optional<Vec2> Canvas::ToScreen(Vec2 point) const {
  if (!IsInWorld()) return point;
  const Ref<Camera> camera = WorldCamera();
  if (!camera) return std::nullopt;

  const Vec3 seen = camera->WorldToScreen(GetTransform().TransformPoint({point, 0}));
  return seen.z > 0 ? std::optional<Vec2>(seen) : std::nullopt;
}

void Canvas::Draw(DrawQueue& queue) {
  // Canvases on the screen are painted by CanvasPainter's overlay callback instead.
  if (!IsInWorld()) return;
  CanvasPainter::I().PaintInWorld(*this, queue, /*onTop=*/_space == CanvasSpace::World);
}

void Canvas::OnWake() {
  GetRect()._isCanvas = true;
  if (!IsInWorld()) Screen::I().Size.Subscribe(this, [this] { FitScreen(); });
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Canvases::I().Add(*this);
  // Both begin their work when they are made.
  CanvasPainter::I();
  PointerRouter::I();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  if (Canvases::Exists()) Canvases::I().Remove(*this);
}

void Canvas::FitScreen() {
  // At least one pixel each way, so that the scale never becomes zero and the division below
  // holds.
  const Vec2 screen = glm::max(Screen::I().Size.Value(), 1.f);
  const Vec2 fit = screen / Screen::kReferenceSize;
  // On a 1280 x 1136 screen `fit` is (2, 1). Fitting takes scale 1 and a size of 1280 x 1136
  // units; a match of 0 takes scale 2 and 640 x 568.
  const float scale =
      _match ? std::pow(fit.x, 1 - *_match) * std::pow(fit.y, *_match) : std::min(fit.x, fit.y);

  GetRect().SetAnchor(Anchor::Center());
  GetRect().SetSizeDelta(screen / scale);
  const Ref<Transform> parent = GetTransform().Parent();
  // Takes the parent's scale out, so that one canvas unit covers `scale` pixels.
  GetTransform().SetLocalScale(Ratio(scale, parent ? parent->WorldScale().x : 1));
  GetTransform().SetPosition({screen / 2.f, 0});
}

}  // namespace Engine
