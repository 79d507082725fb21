#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class DrawQueue;

/// A component that cameras draw while it is enabled. A subclass that overrides OnEnable or
/// OnDisable must call this class's.
class Drawable : public Component {
 public:
  /// Called in drawn frames only, once for each camera that shows this object's layer. It must
  /// change nothing that the game can notice, and enable, disable or destroy nothing.
  virtual void Draw(DrawQueue& queue) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;

  int _listIndex = -1;
};

}  // namespace Engine
