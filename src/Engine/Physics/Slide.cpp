#include "Engine/Physics/Slide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Physics/Separation.h"

namespace Engine::Physics {
namespace {

/// The longest stride, as a share of the radius: too short to cross the thinnest wall.
constexpr float kStrideShare = 0.5f;
constexpr float kShortestStride = 0.01f;
constexpr int kMaxStrides = 1000;
constexpr int kPushRounds = 4;
constexpr float kSlack = 1e-3f;
/// A contact whose normal is less level than this is a floor or a ceiling, and does not block.
constexpr float kLeastLevelShare = 0.2f;

/// Pushes the walker sideways until it keeps the least gap to every obstacle; false when it is
/// wedged between several.
bool PushOut(Shape& walker, std::span<const Shape> obstacles, std::span<const float> leastGaps) {
  for (int round = 0; round < kPushRounds; ++round) {
    bool isClear = true;
    for (size_t i = 0; i < obstacles.size(); ++i) {
      const Separation separation = Separate(walker, obstacles[i]);
      const float depth = leastGaps[i] - separation.gap;
      const Vec3 away{separation.normal.x, 0, separation.normal.z};
      if (depth <= 0 || glm::length(away) < kLeastLevelShare) continue;
      walker.center += away * (depth / glm::dot(away, away));
      isClear = isClear && depth < kSlack;
    }
    if (isClear) return true;
  }
  return false;
}

}  // namespace

Vec3 Slide(const Shape& walker, Vec3 motion, std::span<const Shape> obstacles, float recovery) {
  if (obstacles.empty()) return motion;

  std::vector<float> leastGaps;
  leastGaps.reserve(obstacles.size());
  for (const Shape& obstacle : obstacles) {
    leastGaps.push_back(std::min(Separate(walker, obstacle).gap, 0.f));
  }

  Shape reached = walker;
  const auto tryStride = [&](Vec3 stride) {
    Shape next = reached.Moved(stride);
    if (!PushOut(next, obstacles, leastGaps)) return false;
    reached = next;
    return true;
  };

  const float longestStride = std::max(walker.radius * kStrideShare, kShortestStride);
  const float strides = std::ceil(glm::length(motion) / longestStride);
  for (int stride = 0; stride < strides && stride < kMaxStrides; ++stride) {
    if (!tryStride(motion / strides)) break;
  }

  if (std::ranges::min(leastGaps) < -kSlack) {
    for (float& gap : leastGaps) {
      gap = std::min(gap + std::min(recovery, longestStride), 0.f);
    }
    tryStride(Vec3(0));
  }
  return reached.center - walker.center;
}

}  // namespace Engine::Physics
