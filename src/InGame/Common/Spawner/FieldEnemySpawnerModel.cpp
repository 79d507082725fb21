/*
 * Fills a field group's paired lists and announces its release.
 */
#include "InGame/Common/Spawner/FieldEnemySpawnerModel.h"

#include "InGame/Character/Enemy/EnemyModel.h"

namespace Ravelin::InGame {

std::shared_ptr<EnemyModel> FieldEnemySpawnerModel::AddEnemy(Ref<EnemyVM> enemy) {
  auto model = std::make_shared<EnemyModel>();
  model->SetIsBoss(_areBosses);
  // Both lists grow together, so one index names the same enemy in each.
  _enemies.push_back(model);
  _enemyVms.push_back(enemy);
  return model;
}

void FieldEnemySpawnerModel::ReleaseEnemies(float maxDelay, float minDelay) {
  // Stored before the event, so that its handlers find the new delays.
  _maxReleaseDelay = maxDelay;
  _minReleaseDelay = minDelay;
  OnEnemyReleased.Emit();
}

}  // namespace Ravelin::InGame
