/*
 * Runs the fixed physics step and answers volume queries from one shared index. Colliders that
 * change are only queued as stale, and are placed in the index when a query or the step next needs
 * them. A step moves the awake bodies through the solver, places their colliders with the path
 * they swept, refreshes whatever else is stale and raises trigger events last, when the index is
 * up to date. Between steps, the bodies are shown at interpolated poses.
 */
#include "Engine/Physics/Simulation.h"

#include <algorithm>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine::Physics {
namespace {

/// Bullet wants to know of an obstacle a little before a body touches it.
constexpr float kContactMargin = 0.1f;

}  // namespace

Simulation::Simulation() {
  FrameLoop::I().Every(Phase::Physics, this, [this] { Step(); });
  // After tweens, which may place a body, and before the trails and cameras that follow one.
  FrameLoop::I().Every(Phase::Animators, this, [this] { ShowBodies(); });
}

void Simulation::Add(Collider& collider) {
  // The id has to be set before `Invalidate`, which queues it.
  collider._id = _index.Add(collider);
  collider._isPlacedAsObstacle = false;
  Invalidate(collider);
}

void Simulation::Remove(Collider& collider) {
  if (collider._id) _index.Remove(*collider._id);
  collider._id.reset();
}

void Simulation::Invalidate(Collider& collider) {
  collider._isStale = true;
  // A collider that has just stopped being an obstacle still lies in the index as one. It goes on
  // the obstacle list too, because `ObstaclesIn` refreshes no other and would otherwise return its
  // old volume.
  const bool isObstacle = collider.GetRole() == Role::Obstacle || collider._isPlacedAsObstacle;
  (isObstacle ? _staleObstacles : _staleOthers).push_back(*collider._id);
}

void Simulation::AddAwake(RigidBody& body) { _awakeBodies.emplace_back(body); }

std::vector<const Volume*> Simulation::VolumesIn(const Aabb& area, LayerMask layers) {
  Refresh(_staleObstacles);
  Refresh(_staleOthers);
  return Collect(area, kAllRoles, layers);
}

std::vector<const Volume*> Simulation::ObstaclesIn(const Aabb& area, Layer layer) {
  Refresh(_staleObstacles);
  return Collect(area, std::array{Role::Obstacle}, _matrix.PartnersOf(layer));
}

void Simulation::Step() {
  // Bodies go first because their sweeps must be in the index before the pairs are compared. The
  // refreshes then place only what is still stale.
  MoveBodies();
  Refresh(_staleObstacles);
  Refresh(_staleOthers);
  RaiseTriggerEvents();
}

void Simulation::MoveBodies() {
  std::erase_if(_awakeBodies, [](const Ref<RigidBody>& body) { return !body || body->TrySleep(); });

  // Moving one body can wake another below it, which joins the list and waits for the next step.
  const std::vector<Ref<RigidBody>> bodies = _awakeBodies;
  // Runs parallel to `bodies`; an empty entry marks a body in free flight, which the solver never
  // sees.
  std::vector<Ref<Collider>> solids;
  for (const Ref<RigidBody>& body : bodies) {
    solids.push_back(body->BeginStep());
    if (solids.back()) SubmitToSolver(*body, *solids.back());
  }
  _solver.Step(Time::kFixedStep);

  // Results are read only after the solver has stepped all submitted parts together.
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (solids[i]) {
      const ContactSolver::Result result = _solver.ResultOf(_index[*solids[i]->_id].serial);
      bodies[i]->EndStep(solids[i]->WorldShape(), result);
    } else {
      bodies[i]->EndStep();
    }
    PlaceSweptColliders(*bodies[i]);
  }
}

void Simulation::SubmitToSolver(RigidBody& body, const Collider& solid) {
  const Layer layer = solid.GetObject().GetLayer();
  ContactSolver::Part part = body.AsPart(solid.WorldShape());
  part.layer = layer;
  part.partners = _matrix.PartnersOf(layer);
  _solver.Submit(_index[*solid._id].serial, part);

  // Covers the farthest the body can get in this step, in any direction. At speed 10 and a step of
  // 0.02 seconds, that would be 0.2 plus the margin, so 0.3.
  const float reach = Length(part.velocity) * Time::kFixedStep + kContactMargin;
  for (const Volume* volume : ObstaclesIn(part.shape.Bounds().Grown(reach), layer)) {
    const auto itsBody = volume->collider->GetComponent<RigidBody>();
    // Bodies that are not kinematic are submitted by `MoveBodies` as moving parts, not here as
    // still ones. This also skips the body's own solid.
    if (itsBody && !itsBody->IsKinematic()) continue;
    _solver.Submit(volume->serial, {.shape = volume->shape, .layer = volume->layer});
  }
}

void Simulation::PlaceSweptColliders(const RigidBody& body) {
  if (body._sweep == Vec3(0)) return;
  for (const auto& component : body.GetObject().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (!collider || !collider->_id) continue;
    // Placing clears the stale mark, so the refreshes later in the step skip this collider and its
    // sweep survives until the pairs are updated.
    Place(*collider, body._sweep);
    _swept.push_back(*collider->_id);
  }
}

void Simulation::RaiseTriggerEvents() {
  const TriggerPairs::Changes changes = _pairs.Update(_index);
  // What a collider has passed through is left behind in the next step, even if it stops now.
  for (const Id id : _swept) {
    // Runs before any handler does, while the ids noted in this step still lead to their
    // colliders.
    _index[id].collider->Invalidate();
  }
  _swept.clear();

  for (const TriggerPairs::Pair& pair : changes.exits) {
    // Handlers may remove colliders, so each pair is checked again just before its turn.
    if (pair.Exists(_index)) Raise(pair, &TriggerEvents::exited);
  }
  for (const TriggerPairs::Pair& pair : changes.enters) {
    if (!pair.Exists(_index)) continue;
    for (const Id id : {pair.first, pair.second}) {
      const auto body = _index[id].collider->GetComponent<RigidBody>();
      // Puts the body where it was at the moment of contact, so that handlers don't see the pose
      // from the end of the step.
      if (body) body->ShowDuringStep(pair.time);
    }
    Raise(pair, &TriggerEvents::entered);
  }
}

void Simulation::Raise(const TriggerPairs::Pair& pair, TriggerStream TriggerEvents::* stream) {
  const auto tell = [stream](const Ref<Collider>& own, const Ref<Collider>& other) {
    if (!own || !other) return;
    if (const auto events = own->GetComponent<TriggerEvents>()) {
      ((*events).*stream).Emit(other);
    }
  };
  // Both references are taken before anyone is told. If the first handler destroys a collider,
  // `tell` finds the reference empty and skips the second call.
  const Ref<Collider> first = _index[pair.first].collider;
  const Ref<Collider> second = _index[pair.second].collider;
  tell(first, second);
  tell(second, first);
}

void Simulation::ShowBodies() {
  // Counting by index keeps the loop valid even if showing a body adds another to the list.
  for (size_t i = 0; i < _awakeBodies.size(); ++i) {
    if (_awakeBodies[i]) _awakeBodies[i]->ShowBetweenSteps(Time::FixedStepFraction());
  }
}

void Simulation::Refresh(std::vector<Id>& stale) {
  for (const Id id : stale) {
    Collider* collider = _index[id].collider;
    // A collider invalidated twice is queued twice, but the first placement clears its mark and
    // the second entry does nothing. Entries whose collider is gone are skipped.
    if (collider && collider->_isStale) Place(*collider, Vec3(0));
  }
  stale.clear();
}

void Simulation::Place(Collider& collider, Vec3 motion) {
  const Layer layer = collider._layer;
  const Role role = collider.GetRole();
  collider._isStale = false;
  // Remembers the role that the index now holds, which `Invalidate` compares with later changes.
  collider._isPlacedAsObstacle = role == Role::Obstacle;
  _index.Place(*collider._id, collider.WorldShape(), motion, role, layer,
               _matrix.PartnersOf(layer));
  _pairs.NoteMoved(*collider._id);
}

std::vector<const Volume*> Simulation::Collect(const Aabb& area, std::span<const Role> roles,
                                               LayerMask layers) const {
  std::vector<const Volume*> volumes;
  for (const Role role : roles) {
    _index.ForEachIn(area, role, layers, [&](Id id) { volumes.push_back(&_index[id]); });
  }
  // Volumes are gathered role by role, so without sorting, triggers would come before obstacles
  // whatever their serials.
  std::ranges::sort(volumes, {}, &Volume::serial);
  return volumes;
}

}  // namespace Engine::Physics
