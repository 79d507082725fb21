/*
 * Moves a character along a road's spline and turns what happens around it into calls on its model
 * and on the hooks a deriving class fills in. Model properties flow outwards to the spline
 * follower and the enemy detector, while damage, death, contacts and sightings come in through
 * subscriptions and end in Chase, OnContact or OnDied. A step in each frame feeds the skin a
 * measured velocity and updates the model's state machine.
 */
#include "InGame/Character/WalkerVM.h"

#include "Common/Messages.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Spline/SplineFollower.h"
#include "InGame/Character/Ally/AllyModel.h"
#include "InGame/Character/Enemy/EnemyModel.h"
#include "InGame/Character/Skin/AllySkinView.h"
#include "InGame/Character/Skin/EnemySkinView.h"
#include "InGame/Common/Collectible/ItemDropperVM.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Common/HealthBar/HealthBar.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

template <class TModel, class TSkin>
void WalkerVM<TModel, TSkin>::Describe(Fields& fields) {
  fields.Required("_attackable", _attackable);
  fields.Required("_splineFollower", _splineFollower);
  fields.Required("_characterController", _characterController);
  fields.Required("_itemDropper", _itemDropper);
  fields.Required("_statesRoot", _statesRoot);
  fields.Required("_enemyDetector", _enemyDetector);
  fields.Required("_damageCollision", _damageCollision);
  fields.Required("_healthBar", _healthBar);
  fields("_shouldInitializeSelf", _shouldInitializeSelf);
  fields("_canChase", _canChase);
  fields("_walkOffsetScale", _walkOffsetScale);
  fields("_shouldUseCustomParameter", _shouldUseCustomParameter);
  fields("_customWalkSpeed", _customWalkSpeed);
}

template <class TModel, class TSkin>
void WalkerVM<TModel, TSkin>::OnStart() {
  // A model that is already in place is kept; a default one is made only if the flag asks for it
  // and _prop is still empty.
  if (_shouldInitializeSelf && !_prop) Init(std::make_shared<TModel>());
}

template <class TModel, class TSkin>
void WalkerVM<TModel, TSkin>::Init(std::shared_ptr<TModel> model) {
  VM<TModel>::Init(std::move(model));
  // The lane is a random share of the scale to either side: a scale of 2 and a draw of -0.25 give
  // -0.5. The follower reads the offset back from the model, so the model must be given it first.
  _prop->SetWalkOffset(_walkOffsetScale * Random::Game().Range(-1.f, 1.f));
  _splineFollower->SetLane(_prop->WalkOffset());
  _itemDropper->Init(_prop->ItemDropper);
  // The detector's model learns team and body type before the detector is started with it.
  _prop->EnemyDetector->SetTeam(_attackable->Team());
  _prop->EnemyDetector->SetBodyType(_attackable->BodyType());
  _enemyDetector->Init(_prop->EnemyDetector);
  _prop->SetCanChase(_canChase);
}

template <class TModel, class TSkin>
void WalkerVM<TModel, TSkin>::Bind() {
  _prop->GetRoad().Subscribe(this, [this](const Ref<Road>& road) {
    // With no road the follower keeps the spline it had.
    if (road) _splineFollower->SetSpline(road->SplineComputer());
  });
  _prop->WalkSpeed().Subscribe(this, [this](float speed) { _splineFollower->SetSpeed(speed); });
  _prop->CanChase().Subscribe(
      this, [this](bool canChase) { _prop->EnemyDetector->SetCanDetect(canChase); });
}

template <class TModel, class TSkin>
void WalkerVM<TModel, TSkin>::SetEvent() {
  _attackable->OnDamageTaken.Subscribe(this, [this](const auto& causer) { OnDamageTaken(causer); });
  _attackable->Health().Subscribe(this,
                                  [this] { _healthBar->SetProgress(_attackable->HealthRate()); });
  _attackable->OnDied.Subscribe(this, [this](const auto& causer) { OnDied(causer); });
  OnTriggerEnter(_damageCollision->GetObject()).Subscribe(this, [this](const Ref<Collider>& other) {
    if (const auto target = other->GetComponent<Attackable>()) OnContact(*target);
  });
  this->EveryFrame([this] { Step(); });
  _prop->EnemyDetector->BestEnemy().Subscribe(this, [this](const Ref<Attackable>& seen) {
    // A sighting does not replace a target that is already being chased, even if a better enemy
    // turns up. OnDamageTaken has no such check.
    if (seen && !_prop->ChaseTarget().Value()) Chase(seen->GetTransform());
  });
  Bus::Receive<PauseMovingRequest>().Subscribe(this, [this] { _prop->SetCanMove(false); });
  Bus::Receive<ResumeMovingRequest>().Subscribe(this, [this] { _prop->SetCanMove(true); });
}

template <class TModel, class TSkin>
void WalkerVM<TModel, TSkin>::Step() {
  const Vec3 position = this->GetTransform().Position();
  // In the first frame there is no last position, so value_or gives a movement of zero instead of
  // a leap from the origin. Later, 0.1 units in a frame of 0.02 seconds make a velocity of 5.
  const Vec3 moved = position - std::exchange(_lastFramePosition, position).value_or(position);
  if (_skin) _skin->SetVelocity(moved * Ratio(1, Time::Delta()));
  _prop->StateMachine.OnUpdate();
}

template <class TModel, class TSkin>
void WalkerVM<TModel, TSkin>::OnDamageTaken(const Ref<SceneObject>& causer) const {
  // A lethal hit raises OnDied before OnDamageTaken, so the dead get here too and must neither
  // play the effect nor start a chase.
  if (_attackable->IsDied().Value()) return;
  if (_skin) _skin->PlayDamageEffect(causer);
  const auto attacker = causer ? causer->GetComponent<Attackable>() : nullptr;
  if (attacker && attacker->BodyType() == AttackableBodyType::Humanoid) {
    Chase(causer->GetTransform());
  }
}

// The method bodies live in this file, so a further pair of model and skin needs its own line here
// or it will not link.
template class WalkerVM<AllyModel, AllySkinView>;
template class WalkerVM<EnemyModel, EnemySkinView>;

}  // namespace Ravelin::InGame
