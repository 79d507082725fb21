/*
 * Stores the player's input as it arrives, and links the choice of a target to the weapon through
 * the tracked flag.
 */
#include "InGame/Character/Player/PlayerCharacterModel.h"

#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

PlayerCharacterModel::PlayerCharacterModel()
    : AutoForceFieldDuration(ParameterService::I().GetParam("forcefield_on_damage_duration")) {}

void PlayerCharacterModel::UpdateMoveInputAxis(Vec3 inputAxis, Vec3 relativeInputAxis) {
  MoveInputAxis = inputAxis;
  RelativeMoveInputAxis = relativeInputAxis;
}

void PlayerCharacterModel::UpdateLookInputAxis(Vec3 inputAxis, Vec3 relativeInputAxis) {
  LookInputAxis = inputAxis;
  RelativeLookInputAxis = relativeInputAxis;
}

void PlayerCharacterModel::SetTarget(Ref<Attackable> target) {
  // Dropping the flag first takes the old target from the weapon; the new one reaches it when the
  // flag is next set to true.
  SetIsTargetTracked(false);
  _target.Set(target);
}

void PlayerCharacterModel::SetIsTargetTracked(bool isTracked) {
  _isTargetTracked.Set(isTracked);
  WeaponManager->SetTarget(isTracked ? _target.Value() : nullptr);
}

}  // namespace Ravelin::InGame
