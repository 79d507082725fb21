#pragma once

#include "Engine/Core/Rect.h"

namespace Engine {

class Data;

/// A distance from each side of a rectangle: a margin, a padding or a sprite's border.
struct Edges {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  Edges Scaled(Vec2 by) const { return {left * by.x, bottom * by.y, right * by.x, top * by.y}; }
  /// How many times larger they could be before opposite ones meet in a rectangle of that size.
  float RoomIn(Vec2 size) const {
    const Vec2 room = size / glm::max(Total(), kLeastLength);
    return std::min(room.x, room.y);
  }
  Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
};

/// Reads `8`, `[horizontal, vertical]` or `{left: 8, top: 4}`.
void ReadValue(const Data& data, Edges& edges);

}  // namespace Engine
