/*
 * Answers searches in two stages: the simulation names the volumes near the searched area, and an
 * exact test against each shape keeps those really touched. The hits are then sorted and handed
 * out as references to colliders.
 */
#include "Engine/Physics/Queries.h"

#include <algorithm>

#include "Engine/Physics/Separation.h"
#include "Engine/Physics/Simulation.h"

namespace Engine::Physics {
namespace {

struct Found {
  bool operator<(const Found& other) const {
    // The serial breaks ties, so the result does not depend on the order in which the index lists
    // volumes.
    return std::pair(distance, volume->serial) < std::pair(other.distance, other.volume->serial);
  }

  float distance;
  const Volume* volume;
};

}  // namespace

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  const Shape sphere = Shape::Sphere(center, radius);
  std::vector<Found> touched;
  for (const Volume* volume : Simulation::I().VolumesIn(sphere.Bounds(), layers)) {
    // Negative where the two overlap, so the deepest comes first: -0.5 sorts before -0.1.
    const float gap = Separate(sphere, volume->shape).gap;
    if (gap <= 0) touched.push_back({gap, volume});
  }
  std::sort(touched.begin(), touched.end());

  std::vector<Ref<Collider>> colliders;
  colliders.reserve(touched.size());
  for (const Found& found : touched) {
    colliders.emplace_back(found.volume->collider);
  }
  return colliders;
}

std::vector<SweepHit> SweepSphere(Vec3 from, Vec3 to, float radius, LayerMask layers) {
  const Shape sphere = Shape::Sphere(from, radius);
  const Vec3 motion = to - from;
  std::vector<Found> touched;
  for (const Volume* volume : Simulation::I().VolumesIn(sphere.Bounds().Swept(motion), layers)) {
    const std::optional<float> time = TimeOfImpact(sphere, motion, volume->shape);
    // The time is a share of the motion: 0.25 on a way of 8 gives a distance of 2.
    if (time) touched.push_back({*time * Length(motion), volume});
  }
  std::sort(touched.begin(), touched.end());

  std::vector<SweepHit> hits;
  hits.reserve(touched.size());
  for (const Found& found : touched) {
    hits.push_back({found.volume->collider, found.distance});
  }
  return hits;
}

}  // namespace Engine::Physics
