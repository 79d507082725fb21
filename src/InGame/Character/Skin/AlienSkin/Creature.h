#pragma once

#include <vector>

#include "Engine/Render/Material.h"
#include "Shared/Prelude.h"

namespace Engine {
class RigidBody;
}  // namespace Engine

namespace Ravelin::Tentacles {

class Leg;

/// A body that seems to walk: it plants tentacles ahead of its motion, and they let go when it has
/// passed. A leg is `partsPerLeg` tentacles on one spot. It does nothing while it is hidden.
class Creature final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Makes all the tentacles that it will ever have.
  void Init() { ResetCreature(/*shouldCreateLegs=*/true); }
  void ResetCreature(bool shouldCreateLegs);

  void Show();
  void Hide();
  /// Draws all tentacles in; new ones follow.
  void Refresh(bool isInstant) const;
  void OnUpdate();
  /// Forced, it heeds neither the cool-down nor the number of legs.
  void TryCreateLeg(bool isForceUpdate);
  bool canCreateLeg() const { return !isLegCoolDown; }

  /// Bakes body and tentacles into one limp mesh on a rigid body, for good.
  void EnableRagdoll();
  /// Empty before the ragdoll.
  const Ref<RigidBody>& Rigidbody() const { return _rigidBody; }

  /// Set by whatever moves it, in every frame.
  Vec3 velocity;

 private:
  friend class Leg;

  /// The routine that would end the cool-down has just been stopped.
  void OnDisable() override { isLegCoolDown = false; }
  int MaxLegs() const { return numberOfLegs * partsPerLeg; }
  int MinimumAnchoredParts() const { return minimumAnchoredLegs * partsPerLeg; }
  Vec3 ChooseFootPosition() const;
  void RequestLeg(Vec3 footPosition, float lifeTime, bool shouldCreateLegs);
  Ref<Leg> TakeLeg(bool shouldCreateLegs);
  void RecycleLeg(Leg& leg);
  Task NewLegCooldown();
  /// Replaces the children by one object that looks the same, and goes limp.
  void CombineChildMeshes();

  Template legPrefab;
  Material legMaterial;
  int numberOfLegs = 5;
  int partsPerLeg = 4;
  /// So many hold on, however old they are or far behind.
  int minimumAnchoredLegs = 2;
  float minLegLifetime = 5;
  float maxLegLifetime = 15;
  /// How far ahead the next foot is looked for, and how widely.
  float newLegRadius = 3;
  float minLegDistance = 4.5f;
  float maxLegDistance = 6.3f;
  int legResolution = 40;
  float minGrowCoef = 4.5f;
  float maxGrowCoef = 6.5f;
  float newLegCooldown = 0.3f;

  /// Both count tentacles: those not yet half drawn in, and those that reach the ground.
  int legCount = 0;
  int deployedLegs = 0;
  Vec3 legPlacerOrigin;
  bool isLegCoolDown = false;
  std::vector<Ref<Leg>> availableLegPool;
  std::vector<Ref<Leg>> _legs;
  Subscription _animationUpdater;
  bool _isVisible = false;
  Ref<RigidBody> _rigidBody;
};

}  // namespace Ravelin::Tentacles
