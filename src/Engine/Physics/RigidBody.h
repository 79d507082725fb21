#pragma once

#include <optional>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactSolver.h"

namespace Engine {

/// Moves its object by velocity and gravity. With a solid collider on the same object it lands on
/// the ground and on obstacles; without one it flies through everything. Its colliders are swept,
/// so no trigger event is missed at any speed.
///
/// Between steps the transform shows an interpolated pose. Setting the transform teleports the
/// body.
class RigidBody : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetMass(float mass) { _mass = mass; }
  void SetDrag(float drag) { _drag = drag; }
  void SetAngularDrag(float drag) { _angularDrag = drag; }

  /// A kinematic body stops where it is shown, ignores pushes and moves only when told to.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool isKinematic);

  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);
  /// In radians a second, about the vector's direction.
  void SetAngularVelocity(Vec3 velocity);

  /// Pushes for the length of one fixed step. Like the impulses, it changes the velocity at once.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);
  void AddTorqueImpulse(Vec3 impulse);

  /// Goes there at once; the next step raises the trigger events of everything on the way.
  void MovePosition(Vec3 position);

  /// A sleeping body costs nothing. Any push or move wakes it.
  bool IsSleeping() const { return !_isAwake; }
  void WakeUp();

 private:
  friend class Physics::Simulation;

  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnEnable() override;
  void OnTransformChanged() override;

  bool IsSimulated() const;
  float SafeMass() const;
  float Inertia(const Physics::Shape& solid) const;
  Ref<Collider> FindSolid() const;

  bool TrySleep();
  /// Applies gravity and drag. Returns the collider to land with, if there is one.
  Ref<Collider> BeginStep();
  Physics::ContactSolver::Part AsPart(const Physics::Shape& solid) const;
  /// Ends a step of free flight.
  void EndStep();
  /// Ends a step in which the solver has taken `solid` to `result`.
  void EndStep(const Physics::Shape& solid, const Physics::ContactSolver::Result& result);
  void Arrive(const Pose& pose, bool isSupported);

  void ShowDuringStep(float share);
  void ShowBetweenSteps(float share);
  void Show(const Pose& pose);
  void AdoptOutsideChanges();

  float _mass = 1;
  bool _useGravity = true;
  float _drag = 0;
  float _angularDrag = 0.05f;
  float _bounce = 0;
  float _friction = 0.6f;
  bool _isKinematic = false;
  bool _freezeRotation = false;

  Vec3 _velocity;
  Vec3 _angularVelocity;
  /// After the last step and before it.
  Pose _current;
  Pose _previous;
  /// The local pose last given to the transform; any other was set from outside. None when the
  /// transform is to be believed in any case.
  std::optional<Pose> _shown;
  /// The way that the last step came, and the way that `MovePosition` has gone since.
  Vec3 _sweep;
  Vec3 _pendingSweep;
  float _stillTime = 0;
  bool _isAwake = false;
  bool _isShowing = false;
};

}  // namespace Engine
