/*
 * Carries an item from claim to landing: `Collect` takes the claim, a timer waits out the
 * cool-down, `Fly` tweens the item to the collector, and `OnCollectComplete` finishes it off.
 * `_goal` is refreshed during the flight and keeps its last value once the collector is gone.
 */
#include "InGame/Common/Collectible/CollectibleItem.h"

#include "Common/Messages.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Tween/Tween.h"

namespace Ravelin::InGame {

void CollectibleItem::Describe(Fields& fields) {
  fields("_collider", _collider);
  fields("_rigidbody", _rigidbody);
  fields("_collectCoolDown", _collectCoolDown);
  fields("_duration", _duration);
  fields("_timeDelayRandomnessMin", _timeDelayRandomnessMin);
  fields("_timeDelayRandomnessMax", _timeDelayRandomnessMax);
  fields("_heightRandomnessMin", _heightRandomnessMin);
  fields("_heightRandomnessMax", _heightRandomnessMax);
  fields("_flyWidthScale", _flyWidthScale);
  fields("_heightAlphaCurve", _heightAlphaCurve);
  fields("_widthAlphaCurve", _widthAlphaCurve);
}

void CollectibleItem::OnWake() {
  _spawnTime = Time::Now();
  // Calls the virtual `Collect`, so a subclass's own preparations run for this claim too.
  Bus::Receive<CollectAllCollectibles>().Subscribe(
      this, [this](const CollectAllCollectibles& call) { Collect(call.Collector); });
}

void CollectibleItem::Collect(Ref<Transform> collectRoot) {
  // The null check comes first, so that an empty collector does not use up the item's one claim.
  if (!collectRoot || std::exchange(_isCollected, true)) return;
  _goal = collectRoot->Position();
  // With a cool-down of 0.5, an item claimed 0.2 seconds after it woke waits 0.3 more.
  Timer::After(this, _spawnTime + _collectCoolDown - Time::Now(), [=, this] { Fly(collectRoot); });
}

void CollectibleItem::Fly(Ref<Transform> collectRoot) {
  Random& random = Random::Game();
  const Vec3 start = GetTransform().Position();
  const float delay = random.Range(_timeDelayRandomnessMin, _timeDelayRandomnessMax);
  const float height = random.Range(_heightRandomnessMin, _heightRandomnessMax);
  // The sign picks the side to which the item swings, so a burst of items fans out both ways.
  const float swing = random.Range(-_flyWidthScale, _flyWidthScale);

  // The flight is the item's own: should the collector vanish on the way, the item still lands
  // where the collector was last, and pays.
  const auto step = [=, this](float t) {
    if (collectRoot) _goal = collectRoot->Position();
    // Square to the line of flight, and worked out anew at each step because the goal moves.
    const Vec3 side = LookRotation(start - _goal) * kRight;
    // Climbs from 0 to 1 at half-time and falls back to 0: t = 0.25 and t = 0.75 both give 0.5.
    // The curves are thus read out and back, and what they add is the same at both ends.
    const float arc = 1 - std::abs(2 * t - 1);
    // `InBack` dips below 0 at first, so the item draws back before it darts off; a clamped lerp
    // would lose that.
    GetTransform().SetPosition(LerpUnclamped(start, _goal, Evaluate(Ease::InBack, t)) +
                               kUp * (height * _heightAlphaCurve.Evaluate(arc)) +
                               side * (swing * _widthAlphaCurve.Evaluate(arc)));
  };
  const auto takeOff = [this] {
    // From take-off the tween alone moves the item, so contacts and forces must no longer act on
    // it.
    if (_collider) _collider->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetKinematic(true);
  };
  Tween::Value(this, 0.f, 1.f, _duration, step)
      .SetDelay(delay)
      .OnStart(takeOff)
      .OnComplete([=, this] { OnCollectComplete(collectRoot); });
}

void CollectibleItem::OnCollectComplete(Ref<Transform> /*collectRoot*/) { Destroy(GetObject()); }

}  // namespace Ravelin::InGame
