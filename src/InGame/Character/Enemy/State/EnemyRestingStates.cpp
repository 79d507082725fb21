/*
 * Raises the enemy's force field on entering the inert state and lowers it again on leaving that
 * state.
 */
#include "InGame/Character/Enemy/State/EnemyRestingStates.h"

#include "InGame/Character/Enemy/EnemyVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyStateNone);
REGISTER_COMPONENT(EnemyStateIdle);

void EnemyStateNone::OnEnter() { _enemy->GetAttackable()->SetHasForceField(true); }
void EnemyStateNone::OnExit() { _enemy->GetAttackable()->SetHasForceField(false); }

}  // namespace Ravelin::InGame
