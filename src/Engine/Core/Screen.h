#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Reactive/Property.h"

namespace Engine {

/// The surface that the game is shown on, in pixels from the bottom-left. It has a size also when
/// nothing is drawn.
class Screen : public Singleton<Screen> {
 public:
  static constexpr Vec2 kReferenceSize{640, 1136};

  Property<Vec2> Size{kReferenceSize};
  /// What notches and system bars cover: left, bottom, right, top.
  Property<Vec4> Insets;

  float Aspect() const { return Ratio(Size.Value().x, Size.Value().y); }
  Rect SafeArea() const {
    const Vec4 insets = Insets.Value();
    return {{insets.x, insets.y}, Size.Value() - Vec2{insets.z, insets.w}};
  }
};

}  // namespace Engine
