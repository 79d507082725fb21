#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/Animatable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Anchor.h"
#include "Engine/Ui/Edges.h"
#include "Engine/Ui/Layout/Fit.h"

namespace Engine {

class UiElement;

/// A rectangle that hangs on its parent's. Its pivot is the object's position, so the transform
/// scales and turns it about that point, and moving the transform changes the anchored position.
/// One with no rectangle above it leaves its transform alone. On a screen canvas, world positions
/// are screen pixels.
class RectTransform : public Component, public Animatable {
 public:
  /// The object's rectangle; one that fills its parent is added if it has none.
  static Ref<RectTransform> Of(SceneObject& object);

  void Describe(Fields& fields) override;

  Anchor GetAnchor() const;
  void SetAnchor(const Anchor& anchor);
  Vec2 AnchorMin() const { return GetAnchor().min; }
  Vec2 AnchorMax() const { return GetAnchor().max; }
  void SetAnchorMin(Vec2 min) { SetAnchor({min, AnchorMax()}); }
  void SetAnchorMax(Vec2 max) { SetAnchor({AnchorMin(), max}); }

  Vec2 Pivot() const;

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// How much larger it is than its anchor: the size itself along an axis that does not stretch.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  /// Takes the size of its content along the chosen axes.
  void FitTo(Fit fit, Vec2 content);

  /// Its size or its pivot changed.
  const Subject<>& OnResized() const { return _onResized; }

  /// Relative to the pivot.
  const Rect& LocalRect();
  /// The upright rectangle round `other`, in the space of this one.
  Rect BoundsOf(RectTransform& other);
  /// Makes it cover exactly `area` of its parent's rectangle, for as long as that keeps its size.
  void Cover(const Rect& area);
  /// From screen pixels, for a rectangle on a screen canvas.
  Vec2 ScreenToLocal(Vec2 point) const;

  /// "anchoredPosition" and "size".
  std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) override;

 protected:
  void OnEnable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

 private:
  friend class Canvas;
  friend class UiElement;
  friend class UiWalk;

  Ref<RectTransform> Parent() const;
  /// The anchor in the parent's space, less the margin.
  Rect AnchorArea() const;
  /// Fixes what the template left open, and takes in any move of the transform.
  void BeginChange();
  void Place();
  void AnnounceResize();

  std::optional<Anchor> _anchor;
  std::optional<Alignment> _pivot;
  Vec2 _anchoredPosition;
  Vec2 _sizeDelta;
  Edges _margin;

  Rect _localRect;
  Subject<> _onResized;
  /// The local position last given to the transform.
  std::optional<Vec2> _placedAt;
  Ref<RectTransform> _placedIn;
  /// The enabled ones.
  std::vector<Ref<UiElement>> _elements;
  /// Then it is no part of any canvas around it.
  bool _isCanvas = false;
};

}  // namespace Engine
