/*
 * Drives a group of hand-placed enemies from the group's scene object. Init collects the enemies
 * and shields them, but their models are made only on the first call of LivingMembers, which
 * RoamEnemies and Release both go through. Release answers the model's event: it drops the
 * shields, hands out the road and picks each enemy's state, and for a gathering group it leaves
 * the departure to timers. Killing the enemies or sending them back has an effect only after a
 * release.
 */
#include "InGame/Common/Spawner/FieldEnemySpawnerVM.h"

#include "Engine/Spline/Spline.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Gate/GateBase.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(FieldEnemySpawnerVM);

void FieldEnemySpawnerVM::Init(std::shared_ptr<FieldEnemySpawnerModel> model) {
  VM::Init(std::move(model));
  _prop->SetReleaseState(_releaseState);
  // A group that is switched off at this point gets no enemies; one that is hidden later keeps its
  // list.
  if (GetObject().IsActiveSelf()) _enemies = GetObject().GetComponentsInChildren<EnemyVM>();
  for (const Ref<EnemyVM>& enemy : _enemies) {
    enemy->GetAttackable()->SetHasForceField(true);
    enemy->InitAnimation();
  }
}

void FieldEnemySpawnerVM::Bind() {
  _prop->OnEnemyReleased.Subscribe(this, [this] { Release(); });
}

void FieldEnemySpawnerVM::ShowEnemies() const {
  if (GetObject().IsActiveSelf()) return;
  GetObject().SetActive(true);
  for (const Ref<EnemyVM>& enemy : _enemies) {
    if (enemy) enemy->RefreshSkin();
  }
}

std::vector<FieldEnemySpawnerVM::Member> FieldEnemySpawnerVM::LivingMembers() {
  // The exchange sets the flag as it reads it, so the models are made once. They are added in list
  // order, which lets the loop below match both lists by index.
  if (!std::exchange(_isInitEnemies, true)) {
    for (const Ref<EnemyVM>& enemy : _enemies) {
      enemy->Init(_prop->AddEnemy(enemy));
      enemy->SetState(EnemyStateType::None);
    }
  }
  std::vector<Member> members;
  for (std::size_t i = 0; i < _enemies.size(); ++i) {
    const std::shared_ptr<EnemyModel>& model = _prop->Enemies()[i];
    if (!model->IsDefeated().Value()) members.push_back({_enemies[i], model});
  }
  return members;
}

void FieldEnemySpawnerVM::RoamEnemies(Ref<GateBase> gate) {
  for (const auto& [actor, model] : LivingMembers()) {
    // Without a gate they keep their target and state, but the shield goes up all the same.
    if (gate) {
      model->SetChaseTarget(gate->GetTransform());
      model->SetState(EnemyStateType::AttackGate);
    }
    actor->GetAttackable()->SetHasForceField(true);
  }
}

void FieldEnemySpawnerVM::Release() {
  _isReleased = true;
  const std::vector<Member> members = LivingMembers();
  for (const auto& [actor, model] : members) {
    actor->GetAttackable()->SetHasForceField(false);
    model->SetRoad(_prop->GetRoad());
    if (_prop->ReleaseState() == FieldEnemyStateType::WaitForPlayer) model->SetCanChase(true);
    const bool setsOut = _prop->ReleaseState() == FieldEnemyStateType::GoToRoad;
    // A gathering group idles until its timers fire, and a waiting one idles with chasing allowed.
    model->SetState(setsOut ? EnemyStateType::GoToRoad : EnemyStateType::Idle);
  }
  if (_prop->ReleaseState() == FieldEnemyStateType::GatherToPoint) Gather(members);
}

void FieldEnemySpawnerVM::Gather(const std::vector<Member>& members) {
  // The search for the nearest and farthest needs at least one member, and the projection needs a
  // road.
  if (members.empty() || !_prop->GetRoad()) return;
  const SplineSample point = _prop->GetRoad()->SplineComputer()->Project(_prop->GatherPosition());
  const auto distanceOf = [&](const Member& member) {
    return Distance(member.actor->GetTransform().Position(), point.position);
  };
  const auto [nearest, farthest] = std::ranges::minmax(members, {}, distanceOf);

  for (const Member& member : members) {
    // With distances of 4, 6 and 10 the middle enemy's share is (6 - 4) / (10 - 4) = 1/3. For a
    // maximum of 3 and a minimum of 1 it leaves after 1/3 * 3 + 1 = 2 seconds, the nearest after 1
    // and the farthest after 4.
    const float share = InverseLerp(distanceOf(nearest), distanceOf(farthest), distanceOf(member));
    // The point and the model are captured by value, as the locals are gone when the timer fires.
    const auto setOut = [point, model = member.model] {
      model->SetState(EnemyStateType::GoToRoad);
      // Only now, as that state's entry chooses a target of its own.
      model->SetTargetWalkPosition(point.InLane(model->WalkOffset()));
    };
    Timer::After(this, share * _prop->MaxReleaseDelay() + _prop->MinReleaseDelay(), setOut,
                 Clock::Real);
  }
}

void FieldEnemySpawnerVM::KillReleasedEnemies() const {
  if (!_isReleased) return;
  for (const auto& enemy : _prop->Enemies()) {
    enemy->Kill();
  }
}

void FieldEnemySpawnerVM::ReturnBosses() const {
  if (!_isReleased) return;
  for (const auto& enemy : _prop->Enemies()) {
    enemy->RequestReturnToInitPosition();
  }
}

}  // namespace Ravelin::InGame
