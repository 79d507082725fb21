#pragma once

#include <span>

#include "Engine/Core/Color.h"
#include "Engine/Effects/EffectTexture.h"
#include "Engine/Render/Blend.h"

namespace Engine {

class DrawQueue;
class Fields;

/// A flat band along some points: how lines and trails look.
struct Ribbon {
  struct Point {
    Vec3 position;
    float share = 0;  ///< 0 takes the start width and colour, 1 those of the end.
  };

  void Describe(Fields& fields);
  void Draw(std::span<const Point> points, DrawQueue& queue) const;
  /// The width along the band: from the start width at 0 to the end width at 1.
  float WidthAt(float share) const;

  Vec2 width{0.1f};  ///< At the start and at the end.
  Color startColor;
  Color endColor;
  /// Its left edge is towards the start.
  Resource<EffectTexture> sprite;
  /// The length that the picture covers before it repeats; at 0 it is stretched over the whole.
  float tileLength = 0;
  /// Slides the picture towards the start, in pictures.
  float textureOffset = 0;
  /// Lies level instead of turning to the camera.
  bool isFlat = false;
  Blend blend = Blend::Alpha;
  bool isOnTop = false;
  int order = 0;
};

}  // namespace Engine
