/*
 * Fills an enemy's numbers from its database row and guards its state changes. Death enters None,
 * then marks the enemy defeated and tells listeners last, so that they find both in place.
 */
#include "InGame/Character/Enemy/EnemyModel.h"

#include "Shared/Service/DropItemDataService.h"
#include "Shared/Service/EnemyService.h"

namespace Ravelin::InGame {

void EnemyModel::LoadMasterData(int enemyId) {
  const EnemyDTO* row = EnemyService::I().GetEnemyData(enemyId);
  if (!row) return;
  _enemyData.Set(row);
  SetWalkSpeed(row->WalkSpeed);
  SetPlayerHitDamage(row->PlayerHitDamage);
  SetPropHitDamage(row->PropHitDamage);
  SetCanChase(row->CanChase > 0);
  SetExp(row->Experience);
  ItemDropper->SetDropItemDatas(DropItemDataService::I().CreateItemDataList(row->DropItemDataId));
}

void EnemyModel::SetState(EnemyStateType state) {
  if (!_isDefeated.Value()) StateMachine.ChangeState(state);
}

void EnemyModel::FireDieEvent() {
  // Goes straight to the state machine, as SetState refuses every state once the enemy is
  // defeated.
  StateMachine.ChangeState(EnemyStateType::None);
  MarkDefeated();
  OnDied.Emit();
}

void EnemyModel::SetIsBoss(bool isBoss) {
  _isBoss = isBoss;
  // Only true touches the two flags below; false leaves them as they are.
  if (!isBoss) return;
  _shouldDropItemAfterDeathEffectEnd = true;
  _shouldDieUponHit = false;
}

}  // namespace Ravelin::InGame
