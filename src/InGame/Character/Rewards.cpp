/*
 * Counts a killer only if it exists and carries the view-model of a player, an enemy or a turret.
 */
#include "InGame/Character/Rewards.h"

#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Turret/TurretVM.h"

namespace Ravelin::InGame {

bool EarnsRewards(const Ref<SceneObject>& killer) {
  return killer && (killer->GetComponent<PlayerCharacterVM>() || killer->GetComponent<EnemyVM>() ||
                    killer->GetComponent<TurretVM>());
}

}  // namespace Ravelin::InGame
