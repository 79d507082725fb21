/*
 * Builds one strip of quads along the points and queues it as a single list. Each point yields a
 * left and a right vertex, and each pair after the first is joined to the one before, so
 * neighbouring quads share an edge.
 */
#include "Engine/Effects/Ribbon.h"

#include "Engine/Render/DrawQueue.h"
#include "Engine/Resources/Fields.h"

namespace Engine {

void Ribbon::Describe(Fields& fields) {
  fields("width", width);
  fields("startColor", startColor);
  fields("endColor", endColor);
  fields("sprite", sprite);
  fields("tileLength", tileLength);
  fields("flat", isFlat);
  fields("blend", blend);
  fields("onTop", isOnTop);
  fields("order", order);
}

float Ribbon::WidthAt(float share) const { return Lerp(width.x, width.y, share); }

void Ribbon::Draw(std::span<const Point> points, DrawQueue& queue) const {
  if (points.size() < 2 || width == Vec2()) return;
  DrawList list;
  list.SetState({.texture = sprite ? sprite->Get() : nullptr, .blend = blend});

  float travelled = 0;
  DrawVertex lastLeft;
  DrawVertex lastRight;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& [position, share] = points[i];
    // Both neighbours are clamped to the ends, so an end point takes the direction of its only
    // segment and an inner one that across both.
    const Vec3 before = points[i == 0 ? 0 : i - 1].position;
    const Vec3 after = points[std::min(i + 1, points.size() - 1)].position;
    const Vec3 normal = isFlat ? kUp : Normalized(queue.View().position - position);
    const Vec3 side = Normalized(Cross(normal, after - before)) * (WidthAt(share) / 2);
    travelled += Distance(before, position);

    // With a tile length of 2, a point 3 along the band gets 1.5, the middle of the second
    // picture.
    const float u = (tileLength > 0 ? travelled / tileLength : share) + textureOffset;
    const Color32 color = Color32::From(Lerp(startColor, endColor, share));
    const DrawVertex left{position - side, {u, 0}, color};
    const DrawVertex right{position + side, {u, 1}, color};
    if (i > 0) list.AddQuad(lastLeft, left, right, lastRight);
    lastLeft = left;
    lastRight = right;
  }
  queue.AddTriangles(list, Mat4(1), {.onTop = isOnTop, .order = order});
}

}  // namespace Engine
