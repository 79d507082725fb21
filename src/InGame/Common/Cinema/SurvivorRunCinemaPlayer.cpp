/*
 * Stages the intro as two timelines that `Play` starts together and waits for: the shots, and the
 * shutting of the gate. `_enemyModels` links the parts: the pursuit fills it, and the shutting of
 * the gate turns those same models round. `SetGate` and `SetBaseCamp` must come before `Play`,
 * because both references are used unchecked.
 */
#include "InGame/Common/Cinema/SurvivorRunCinemaPlayer.h"

#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Spline/SplineFollower.h"
#include "InGame/Character/Ally/AllyVM.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Gate/FenceGate.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

namespace {

// Both shots can share it, since the first is switched off before the second is switched on.
constexpr int kPriority = 100;

}  // namespace

REGISTER_COMPONENT(SurvivorRunCinemaPlayer);

void SurvivorRunCinemaPlayer::Describe(Fields& fields) {
  CinemaPlayer::Describe(fields);
  fields.Required("_shelterCamera", _shelterCamera);
  fields.Required("_road", _road);
  fields.Required("_splineFollower", _splineFollower);
  fields("_enemies", _enemies);
  fields("_allies", _allies);
  fields("_runCamToShelterCamTransitionDuration", _runCamToShelterCamTransitionDuration);
  fields("_shelterCamToPlayerCamTransitionDuration", _shelterCamToPlayerCamTransitionDuration);
  fields("_cinemaEndDelay", _cinemaEndDelay);
  fields("_gateCloseDelay", _gateCloseDelay);
}

Task SurvivorRunCinemaPlayer::Play() {
  SwitchOn(*_camera, kPriority);
  // Started but not awaited, so that the run begins at once.
  Run(_gate->Open(/*isInstant=*/true));
  _splineFollower->SetFollowing(true);
  // Comes before the wait below, because `ShutGate` works on the models made here.
  StartPursuit();
  StartEscort();
  // The door keeps its own moment, from the start; a late one holds the intro open until then.
  co_await WhenAll(PlayShots(), ShutGateLater());
}

Task SurvivorRunCinemaPlayer::PlayShots() {
  // The three waits add up: with the defaults of 4, 2 and 1.5 seconds the run ends after 7.5, long
  // after the gate began to close at 1.
  co_await Delay(_runCamToShelterCamTransitionDuration);
  SwitchOff(*_camera);
  SwitchOn(*_shelterCamera, kPriority);
  co_await Delay(_shelterCamToPlayerCamTransitionDuration);
  SwitchOff(*_shelterCamera);
  co_await Delay(_cinemaEndDelay);

  // The pursuers outlive the intro. `EnemyDetectorModel` passes over targets with a force field,
  // so they can be picked only from here on.
  for (const Ref<EnemyVM>& enemy : _enemies) {
    if (enemy) enemy->GetAttackable()->SetHasForceField(false);
  }
  for (const Ref<AllyVM>& ally : _allies) {
    if (ally) Destroy(ally->GetObject());
  }
  _splineFollower->SetFollowing(false);
  _splineFollower->GetObject().SetActive(false);  // He would be left behind when the camp moves.
}

void SurvivorRunCinemaPlayer::StartPursuit() {
  // A repeated `Play` starts from an empty list, so that `ShutGate` does not touch the models of
  // an earlier run.
  _enemyModels.clear();
  for (const Ref<EnemyVM>& enemy : _enemies) {
    if (!enemy) continue;
    // The list and the enemy share the model, so what `ShutGate` changes later reaches the enemy
    // on the field.
    const auto model = _enemyModels.emplace_back(std::make_shared<EnemyModel>());
    model->SetRoad(_road);
    model->SetShouldDieUponHit(false);
    enemy->Init(model);
    enemy->SetState(EnemyStateType::WalkOnRoad);
  }
}

void SurvivorRunCinemaPlayer::StartEscort() const {
  for (const Ref<AllyVM>& ally : _allies) {
    if (!ally) continue;
    const auto model = std::make_shared<AllyModel>();
    model->SetRoad(_road);
    ally->Init(model);
    ally->SetState(AllyStateType::WalkOnRoad);
  }
}

Task SurvivorRunCinemaPlayer::ShutGateLater() {
  co_await Delay(_gateCloseDelay);
  ShutGate();
}

void SurvivorRunCinemaPlayer::ShutGate() {
  Run(_gate->Close(/*isInstant=*/false));
  // The gate is still closing at this point: the enemies turn on it as it starts to move, not once
  // it is shut.
  for (const auto& model : _enemyModels) {
    // Flips the backward run into a forward speed: -3 becomes 3.
    model->SetWalkSpeed(-model->WalkSpeed().Value());
    model->SetChaseTarget(_baseCamp->GetTransform());
    model->SetState(EnemyStateType::AttackGate);
  }
}

// Puts both cameras away, whichever of the shots is showing.
void SurvivorRunCinemaPlayer::CompleteImmediately() {
  SwitchOff(*_camera);
  SwitchOff(*_shelterCamera);
}

}  // namespace Ravelin::InGame
