#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace Ravelin::InGame {

/// Something that lies on the field until it is claimed, and then flies to the collector in an arc.
class CollectibleItem : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Only the first claim counts. The flight waits until the item has lain for its cool-down.
  virtual void Collect(Ref<Transform> collectRoot);

 protected:
  void OnWake() override;
  /// A hook for the start of the flight, which the flight itself leaves alone: whatever should
  /// show in the air, such as a trail, is set up by the item's template.
  virtual void OnCollectBegin(Ref<Transform> /*collectRoot*/) {}
  /// At the end of the flight, when the collector may be gone. Here the item just goes.
  virtual void OnCollectComplete(Ref<Transform> collectRoot);
  /// Where the collector is, or was when last seen.
  Vec3 CollectPosition() const { return _goal; }

 private:
  void Fly(Ref<Transform> collectRoot);

  Ref<Collider> _collider;
  Ref<RigidBody> _rigidbody;
  float _collectCoolDown = 0.5f;
  float _duration = 0.5f;
  float _timeDelayRandomnessMin = 0.06f;
  float _timeDelayRandomnessMax = 0.12f;
  float _heightRandomnessMin = 1;
  float _heightRandomnessMax = 3;
  float _flyWidthScale = 4;
  Curve _heightAlphaCurve;
  Curve _widthAlphaCurve;

  bool _isCollected = false;
  double _spawnTime = 0;
  Vec3 _goal{};
};

}  // namespace Ravelin::InGame
