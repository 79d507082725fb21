#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Graphic;
class RectTransform;
struct UiState;

/// A component that lives on a UI rectangle, which it adds to its object if there is none.
/// A subclass that overrides OnEnable or OnDisable must call this class's.
class UiElement : public Component {
 public:
  RectTransform& GetRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Has `UpdateLayout` called once, before anything is drawn or touched again.
  void RequestLayout();
  virtual void UpdateLayout() {}

  /// The rectangle's size or pivot changed.
  virtual void OnResized() {}
  /// A child rectangle came, went, changed its size or changed its place among its siblings.
  virtual void OnContentChanged() {}
  /// Changes how this rectangle and all within it are drawn and touched.
  virtual void Affect(UiState& /*state*/) const {}
  virtual Graphic* AsGraphic() { return nullptr; }

 private:
  friend class LayoutQueue;
  friend class RectTransform;
  friend class UiWalk;

  mutable Ref<RectTransform> _rect;
  bool _isLayoutRequested = false;
};

}  // namespace Engine
