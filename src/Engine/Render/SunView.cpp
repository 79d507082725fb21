#include "Engine/Render/SunView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

#include "Engine/Render/Bounds.h"

namespace Engine {
namespace {

/// Shadows are kept for what lies between these heights, which spends no texels on empty air.
constexpr float kLowest = -1;
constexpr float kHighest = 5;
/// How far towards the sun something may stand and still shade the view.
constexpr float kCasterReach = 25;
/// The map's extent changes in steps of this, or its texels would crawl with every small move.
constexpr float kExtentStep = 2;

using Corners = std::array<Vec3, Bounds::kCornerCount>;

/// The view's corners, numbered as those of Bounds, with the far ones at most `distance` away.
Corners ViewCorners(const CameraView& view, float distance) {
  constexpr int kFarBit = 4;
  const Mat4 toWorld = glm::inverse(view.viewProjection);
  const Bounds clipSpace{Vec3(-1), Vec3(1)};
  Corners corners;
  for (int i = 0; i < Bounds::kCornerCount; ++i) {
    const Vec4 point = toWorld * Vec4(clipSpace.Corner(i), 1);
    corners[i] = Vec3(point) / point.w;
    if (!(i & kFarBit)) continue;
    const Vec3& near = corners[i - kFarBit];
    const float depth = glm::dot(corners[i] - near, view.forward);
    corners[i] = glm::mix(near, corners[i], std::min(distance / depth, 1.f));
  }
  return corners;
}

/// Grows the bounds around the part of an edge that lies between the heights.
void EncapsulateEdge(Bounds& bounds, const Mat4& toSun, Vec3 low, Vec3 high) {
  if (low.y > high.y) std::swap(low, high);
  if (high.y < kLowest || low.y > kHighest) return;
  const auto at = [&](float y) { return glm::mix(low, high, (y - low.y) / (high.y - low.y)); };
  bounds.Encapsulate(Vec3(toSun * Vec4(low.y < kLowest ? at(kLowest) : low, 1)));
  bounds.Encapsulate(Vec3(toSun * Vec4(high.y > kHighest ? at(kHighest) : high, 1)));
}

}  // namespace

std::optional<SunView> SunView::Fit(const CameraView& view, const Lighting& lighting) {
  // With the map's rows along the camera's, a portrait view wastes little of it.
  const Vec3 heading = glm::cross(view.right, Vec3(0, 1, 0));
  const Mat4 toSun = glm::mat4_cast(glm::inverse(LookRotation(lighting.SunDirection(), heading)));

  const Corners corners = ViewCorners(view, lighting.shadowDistance);
  Bounds seen;
  for (int i = 0; i < Bounds::kCornerCount; ++i) {
    for (const int axisBit : {1, 2, 4}) {
      if (!(i & axisBit)) EncapsulateEdge(seen, toSun, corners[i], corners[i | axisBit]);
    }
  }
  if (seen.IsEmpty()) return std::nullopt;

  const Vec2 extent = (glm::floor(Vec2(seen.Size()) / kExtentStep) + 1.f) * kExtentStep;
  const Vec2 texel = extent / static_cast<float>(kMapSize);
  const Vec2 low = glm::round(Vec2(seen.Center()) / texel) * texel - extent / 2.f;
  const Vec2 high = low + extent;
  const Mat4 projection =
      glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - kCasterReach, seen.max.z);
  return SunView{projection * toSun, std::max(texel.x, texel.y)};
}

}  // namespace Engine
