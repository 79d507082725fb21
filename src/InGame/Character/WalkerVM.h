#pragma once

#include <optional>

#include "InGame/Common/Attackable.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class CharacterController;
class Collider;
class SplineFollower;
}  // namespace Engine

namespace Ravelin::InGame {

class EnemyDetectorVM;
class HealthBar;
class ItemDropperVM;

/// The body of an enemy or an ally: it follows a road, runs its states, and reports what it sees,
/// touches and suffers. `TModel` is a `WalkerModel` with a state machine.
template <class TModel, class TSkin>
class WalkerVM : public VM<TModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<TModel> model) override;

  const Ref<Attackable>& GetAttackable() const { return _attackable; }
  const Ref<CharacterController>& GetCharacterController() const { return _characterController; }
  const Ref<SplineFollower>& GetSplineFollower() const { return _splineFollower; }

 protected:
  using VM<TModel>::_prop;

  void Bind() override;
  void SetEvent() override;
  virtual void OnContact(Attackable& target) const = 0;
  virtual void Chase(Transform& target) const = 0;
  virtual void OnDied(const Ref<SceneObject>& causer) = 0;

  Ref<Attackable> _attackable;
  Ref<SplineFollower> _splineFollower;
  Ref<CharacterController> _characterController;
  Ref<ItemDropperVM> _itemDropper;
  /// Described by the deriving class, which knows whether it can do without.
  Ref<TSkin> _skin;
  Ref<SceneObject> _statesRoot;
  Ref<EnemyDetectorVM> _enemyDetector;
  Ref<HealthBar> _healthBar;
  bool _shouldUseCustomParameter = false;
  float _customWalkSpeed = 1;

  std::optional<Vec3> _lastFramePosition;

 private:
  void OnStart() override;
  void Step();
  void OnDamageTaken(const Ref<SceneObject>& causer) const;

  Ref<Collider> _damageCollision;
  bool _shouldInitializeSelf = false;
  bool _canChase = false;
  float _walkOffsetScale = 1;
};

}  // namespace Ravelin::InGame
