#pragma once

#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

// Both searches find solids and triggers alike, where their transforms are at this moment. On a
// tie, the collider that was enabled first comes first.
namespace Engine::Physics {

struct SweepHit {
  Ref<Collider> collider;
  /// How far the sphere had come; 0 for what it touched from the start.
  float distance = 0;
};

/// The colliders that reach into a sphere, the nearest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                         LayerMask layers = LayerMask::All());

/// The colliders that a sphere touches on its way, in the order met. A radius of 0 makes it a ray.
std::vector<SweepHit> SweepSphere(Vec3 from, Vec3 to, float radius,
                                  LayerMask layers = LayerMask::All());

}  // namespace Engine::Physics
