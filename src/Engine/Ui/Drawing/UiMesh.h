#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"

namespace Engine {

class Texture;

/// A corner of a graphic, in the space of its rectangle. Texture coordinates run as positions do:
/// from the bottom left, upwards.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
  /// Whether the graphic's colour multiplies it. Its opacity always does.
  bool isTinted = true;
};

/// What a graphic draws: a stream of triangles, in which every six vertices form one quad.
struct UiMesh {
  static constexpr size_t kQuadVertices = 6;

  std::shared_ptr<const Texture> texture;
  std::vector<UiVertex> vertices;

  /// Adds a quad from its corners, in order round its edge.
  void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
  /// Adds an upright rectangle, unless it is empty.
  void AddRect(const Rect& rect, const Rect& uv, const Color& color = kWhite, bool isTinted = true);
};

}  // namespace Engine
