#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Physics/CollisionIndex.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/ContactSolver.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Physics/TriggerPairs.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class RigidBody;
}

namespace Engine::Physics {

/// Runs the physics step: it moves the bodies that are awake, catches up with the colliders that
/// have changed and raises the trigger events. For the components of this folder, not for the game.
class Simulation : public Singleton<Simulation> {
 public:
  Simulation();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Invalidate(Collider& collider);
  /// Steps the body until it falls asleep.
  void AddAwake(RigidBody& body);

  /// The volumes whose bounds overlap `area`, in the order in which they were enabled. The pointers
  /// hold until a collider is next enabled.
  std::vector<const Volume*> VolumesIn(const Aabb& area, LayerMask layers);
  /// The same for the obstacles that stop things on `layer`.
  std::vector<const Volume*> ObstaclesIn(const Aabb& area, Layer layer);

 private:
  using Id = CollisionIndex::Id;

  void Step();
  void MoveBodies();
  void SubmitToSolver(RigidBody& body, const Collider& solid);
  void PlaceSweptColliders(const RigidBody& body);
  void RaiseTriggerEvents();
  void Raise(const TriggerPairs::Pair& pair, TriggerStream TriggerEvents::* stream);
  void ShowBodies();

  void Refresh(std::vector<Id>& stale);
  void Place(Collider& collider, Vec3 motion);
  std::vector<const Volume*> Collect(const Aabb& area, std::span<const Role> roles,
                                     LayerMask layers) const;

  CollisionMatrix _matrix{LayerSettings()};
  CollisionIndex _index;
  TriggerPairs _pairs;
  ContactSolver _solver;
  /// Obstacles wait apart: every walker's move needs them fresh, the rest only the next step does.
  std::vector<Id> _staleObstacles;
  std::vector<Id> _staleOthers;
  std::vector<Id> _swept;
  std::vector<Ref<RigidBody>> _awakeBodies;
};

}  // namespace Engine::Physics
