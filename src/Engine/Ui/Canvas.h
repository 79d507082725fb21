#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

class Camera;
class RectTransform;

enum class CanvasSpace {
  Screen,  ///< Fills the screen, over everything in the world.
  World,   ///< Stands in the scene, facing its -z, and is hidden by nothing: bars and bubbles.
  Ground,  ///< The same, but hidden by what stands in front of it: markings and signs.
};

/// The root of a tree of UI rectangles. On the screen it is scaled so that the 640 x 1136 reference
/// fits whole, and grows along the axis that has room to spare.
class Canvas : public Drawable {
 public:
  void Describe(Fields& fields) override;

  bool IsInWorld() const { return _space != CanvasSpace::Screen; }
  RectTransform& GetRect() const;

  /// Higher is in front. Among equals on the screen, the canvas enabled last is.
  int SortOrder() const { return _sortOrder; }

  /// Scales by the screen's width (0), its height (1) or a blend of both, in place of fitting; none
  /// fits again.
  void SetMatchWidthOrHeight(std::optional<float> match);
  std::optional<float> MatchWidthOrHeight() const { return _match; }

  /// The camera through which a canvas in the world is touched; the main one unless set.
  Ref<Camera> WorldCamera() const;
  void SetWorldCamera(Ref<Camera> camera) { _worldCamera = camera; }

  /// Between screen pixels and the space of `UiState::toCanvas`. None behind the camera.
  std::optional<Vec2> FromScreen(Vec2 point) const;
  std::optional<Vec2> ToScreen(Vec2 point) const;

  void Draw(DrawQueue& queue) override;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitScreen();

  CanvasSpace _space = CanvasSpace::Screen;
  int _sortOrder = 0;
  std::optional<float> _match;
  Ref<Camera> _worldCamera;
  mutable Ref<RectTransform> _rect;
};

}  // namespace Engine
