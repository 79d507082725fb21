#pragma once

#include "Engine/Resources/Resources.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Sprite.h"

namespace Engine {

/// Covers its rectangle with its colour but for one hole, and lets touches through only there.
class CutOutMask : public Graphic {
 public:
  void Describe(Fields& fields) override;

  /// Puts the hole over a rectangle of a screen canvas, where that is now.
  void FitTo(RectTransform& target);
  /// Keeps the hole over it from now on. An empty target leaves the hole where it is.
  void Follow(Ref<RectTransform> target);

  bool TakesTouchAt(Vec2 localPoint) const override;

 protected:
  void OnWake() override;
  void BuildMesh(UiMesh& mesh, float density) override;

 private:
  /// Sliced round the hole, to shape its corners: opaque outside and clear within.
  Resource<Sprite> _rim;
  /// How much larger the hole looks than the target; only the target itself can be touched.
  float _padding = 12;
  Ref<RectTransform> _target;
  Rect _hole;
};

}  // namespace Engine
