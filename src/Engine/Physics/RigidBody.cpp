/*
 * Steps one body and decides when it may rest. BeginStep applies gravity and drag; then one
 * EndStep takes over what the contact solver found, or the other moves the body by its velocity
 * alone. _current holds the simulated pose, while the Show methods may put an interpolated one on
 * the transform. _shown remembers what was written last, so that AdoptOutsideChanges notices when
 * other code has moved the object and goes on from there. WakeUp signs the body up with the
 * simulation, and TrySleep reports when it can be let go.
 */
#include "Engine/Physics/RigidBody.h"

#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Constants.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

// Keeps the divisions by mass finite when the mass is zero or negative.
constexpr float kLeastMass = 1e-4f;
/// In radians a second. Small parts would otherwise spin into a blur at the least push.
constexpr float kFastestSpin = 12;

// A body must stay below both this speed and the spin below for kTimeToSleep seconds before it
// sleeps.
constexpr float kStillSpeed = 0.08f;
constexpr float kStillSpin = 0.3f;
constexpr float kTimeToSleep = 0.25f;
constexpr float kOnGroundHeight = Physics::kGroundHeight + 0.03f;

// Keeps the direction: a spin of length 20 is cut to 12, one of 5 stays.
Vec3 LimitSpin(Vec3 spin) { return MoveTowards(Vec3(0), spin, kFastestSpin); }

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
  fields("_mass", _mass);
  fields("_useGravity", _useGravity);
  fields("_drag", _drag);
  fields("_angularDrag", _angularDrag);
  fields("_bounce", _bounce);
  fields("_friction", _friction);
  fields("_isKinematic", _isKinematic);
  fields("_freezeRotation", _freezeRotation);
}

void RigidBody::SetKinematic(bool isKinematic) {
  if (isKinematic == _isKinematic) return;
  _isKinematic = isKinematic;
  _velocity = Vec3(0);
  _angularVelocity = Vec3(0);
  // Forgetting the shown pose makes the next step start from wherever the transform is by then.
  _shown.reset();
  WakeUp();
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (_isKinematic) return;
  _velocity = velocity;
  WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (_isKinematic || _freezeRotation) return;
  _angularVelocity = LimitSpin(velocity);
  WakeUp();
}

// Counts for a single fixed step, so a lasting force has to be added again in each one.
void RigidBody::AddForce(Vec3 force) { AddImpulse(force * Time::kFixedStep); }

void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse / SafeMass()); }

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
  const Ref<Collider> solid = FindSolid();
  // Without a solid there is no size to work with, and the mass stands in for the inertia.
  const float inertia = solid ? Inertia(solid->WorldShape()) : SafeMass();
  SetAngularVelocity(_angularVelocity + impulse / inertia);
}

void RigidBody::MovePosition(Vec3 position) {
  // Moves add up until the next EndStep takes them, so several within one step are swept as one.
  _pendingSweep += position - GetTransform().Position();
  GetTransform().SetPosition(position);
  WakeUp();
}

void RigidBody::WakeUp() {
  // Starts the wait for sleep again even if the body is awake already.
  _stillTime = 0;
  if (_isAwake || !IsActiveAndEnabled()) return;
  _isAwake = true;
  _shown.reset();
  Physics::Simulation::I().AddAwake(*this);
}

void RigidBody::OnEnable() {
  WatchTransform();
  _pendingSweep = Vec3(0);
  _shown.reset();
  WakeUp();
}

void RigidBody::OnTransformChanged() {
  // Show sets _isShowing around its own writes; without it, a body would be woken by being
  // displayed.
  if (!_isShowing && !_isKinematic) WakeUp();
}

bool RigidBody::IsSimulated() const { return !_isKinematic && IsActiveAndEnabled(); }

float RigidBody::SafeMass() const { return std::max(_mass, kLeastMass); }

// That of a ball of about the same size: nobody can tell the difference in a tumbling piece.
float RigidBody::Inertia(const Physics::Shape& solid) const {
  constexpr float kBallFactor = 0.4f;
  constexpr float kLeastRadius = 0.01f;
  // A box counts with half its diagonal, a sphere with its radius. Mass 2 and radius 0.5 give 0.4
  // * 2 * 0.25 = 0.2.
  const float radius = std::max(Length(solid.halfSize) + solid.radius, kLeastRadius);
  return kBallFactor * SafeMass() * radius * radius;
}

Ref<Collider> RigidBody::FindSolid() const {
  // Takes the first enabled solid on the object itself; colliders on its children do not count.
  for (const auto& component : GetObject().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && !collider->IsTrigger() && collider->IsActiveAndEnabled()) return collider;
  }
  return nullptr;
}

bool RigidBody::TrySleep() {
  // Comes first, as a move from outside sets _stillTime back to 0 and so keeps the body awake.
  if (IsSimulated()) AdoptOutsideChanges();
  const bool isMoving = IsSimulated() && _stillTime < kTimeToSleep;
  // A pending sweep also keeps a kinematic body awake, until EndStep has taken it over.
  if (isMoving || (_pendingSweep != Vec3(0) && IsActiveAndEnabled())) return false;
  if (IsSimulated()) {
    _velocity = Vec3(0);
    _angularVelocity = Vec3(0);
    // The transform may be at an interpolated pose, and the body should rest at its real one.
    Show(_current);
  }
  // A transform reports its next change only after it has been read.
  _current.position = GetTransform().Position();
  _sweep = Vec3(0);
  _isAwake = false;
  return true;
}

Ref<Collider> RigidBody::BeginStep() {
  if (_isKinematic) return nullptr;
  AdoptOutsideChanges();
  // Kept for ShowBetweenSteps, which blends from here to the pose that the step arrives at.
  _previous = _current;
  if (_useGravity) _velocity += Physics::kGravity * Time::kFixedStep;
  // The clamp stops a strong drag from turning the motion round: a product of 1.5 gives the factor
  // 0, not -0.5.
  _velocity *= Clamp01(1 - _drag * Time::kFixedStep);
  _angularVelocity *= Clamp01(1 - _angularDrag * Time::kFixedStep);

  const Ref<Collider> solid = FindSolid();
  // The solver reads the collider, which must not be at an interpolated pose.
  if (solid) Show(_current);
  return solid;
}

Physics::ContactSolver::Part RigidBody::AsPart(const Physics::Shape& solid) const {
  // The layer and the partners are not set here.
  return {.shape = solid,
          .mass = SafeMass(),
          .inertia = _freezeRotation ? 0 : Inertia(solid),
          .bounce = _bounce,
          .friction = _friction,
          .velocity = _velocity,
          .angularVelocity = _angularVelocity};
}

void RigidBody::EndStep() {
  if (_isKinematic) {
    _sweep = std::exchange(_pendingSweep, Vec3(0));
    return;
  }
  Pose pose{_current.position + _velocity * Time::kFixedStep, _current.rotation};
  if (_angularVelocity != Vec3(0)) {
    const float turn = Degrees(Length(_angularVelocity) * Time::kFixedStep);
    // Multiplying from the left turns the body about an axis of the world, not one of its own.
    pose.rotation = glm::normalize(AngleAxis(turn, _angularVelocity) * pose.rotation);
  }
  // With gravity on, a body without a solid is never supported, so it falls on without going to
  // sleep.
  Arrive(pose, /*isSupported=*/!_useGravity && _velocity == Vec3(0));
}

void RigidBody::EndStep(const Physics::Shape& solid, const Physics::ContactSolver::Result& result) {
  _velocity = result.velocity;
  _angularVelocity = LimitSpin(result.angularVelocity);
  const Quat rotation = _freezeRotation ? _current.rotation : result.rotation;
  // The solver moves the solid's centre, which need not be the object's position. The offset
  // between them is taken in the body's own frame and turned along with it. `solid` must therefore
  // be the shape at _current, before the step.
  const Vec3 fromCenter = Inverse(_current.rotation) * (_current.position - solid.center);
  // Only the ground is sure to stay: what lies on an obstacle must notice when that goes.
  const bool isSupported = !_useGravity || solid.Bounds().min.y < kOnGroundHeight;
  Arrive({result.center + rotation * fromCenter, rotation}, isSupported);
}

void RigidBody::Arrive(const Pose& pose, bool isSupported) {
  // Joins the moves made through MovePosition with the step's own way.
  _sweep = std::exchange(_pendingSweep, Vec3(0)) + (pose.position - _current.position);
  const bool isStill =
      Length(_sweep) < kStillSpeed * Time::kFixedStep && Length(_angularVelocity) < kStillSpin;
  // A single lively or unsupported step starts the count again.
  _stillTime = isSupported && isStill ? _stillTime + Time::kFixedStep : 0;
  _current = pose;
  Show(pose);
}

void RigidBody::ShowDuringStep(float share) {
  if (!_isAwake || !IsSimulated()) return;
  AdoptOutsideChanges();
  // Takes back the part of the way still to come: after a sweep of 2, a share of 0.25 shows the
  // body 1.5 before its end. The rotation is already the final one.
  Show({_current.position - _sweep * (1 - share), _current.rotation});
}

void RigidBody::ShowBetweenSteps(float share) {
  if (!IsSimulated()) return;
  AdoptOutsideChanges();
  Show({Lerp(_previous.position, _current.position, share),
        Slerp(_previous.rotation, _current.rotation, share)});
}

void RigidBody::Show(const Pose& pose) {
  Transform& transform = GetTransform();
  _isShowing = true;
  transform.SetPositionAndRotation(pose.position, pose.rotation);
  _isShowing = false;
  // Read back from the transform, as the exact comparison in AdoptOutsideChanges would take any
  // rounding for a move.
  _shown = Pose{transform.LocalPosition(), transform.LocalRotation()};
}

// Position and rotation are taken separately, so that turning a body does not set it back to where
// it was shown.
void RigidBody::AdoptOutsideChanges() {
  const Transform& transform = GetTransform();
  // Local values do not change when a parent moves, so that is not taken for a move of the body
  // itself.
  if (!_shown || transform.LocalPosition() != _shown->position) {
    // Setting both poses makes the body jump there, rather than glide over from the old place.
    _current.position = _previous.position = transform.Position();
    _sweep = Vec3(0);
    _stillTime = 0;
  }
  if (!_shown || transform.LocalRotation() != _shown->rotation) {
    _current.rotation = _previous.rotation = transform.Rotation();
  }
  _shown = Pose{transform.LocalPosition(), transform.LocalRotation()};
}

}  // namespace Engine
