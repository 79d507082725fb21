/*
 * Turns the stored positions into world points, each with its share of the band's length, for the
 * ribbon to draw.
 */
#include "Engine/Effects/LineRenderer.h"

#include "Engine/Scene/Transform.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
  _ribbon.Describe(fields);
  fields("positions", _positions);
  fields("local", _isLocal);
}

void LineRenderer::Draw(DrawQueue& queue) {
  if (_ribbon.width == Vec2()) return;
  std::vector<Ribbon::Point> points;
  float length = 0;
  for (const Vec3& given : _positions) {
    const Vec3 position = _isLocal ? GetTransform().TransformPoint(given) : given;
    if (!points.empty()) length += Distance(points.back().position, position);
    points.push_back({position, length});
  }
  // Until here `share` holds the length run so far: 0, 1 and 4 become 0, 0.25 and 1.
  for (Ribbon::Point& point : points) {
    point.share = Ratio(point.share, length);
  }
  _ribbon.Draw(points, queue);
}

}  // namespace Engine
