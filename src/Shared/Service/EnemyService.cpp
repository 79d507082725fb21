/*
 * Finds an enemy's master row by id and gets its template from the path in that row.
 */
#include "Shared/Service/EnemyService.h"

#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin {

const EnemyDTO* EnemyService::GetEnemyData(int enemyId) const {
  return _enemyList.Find([&](const auto& row) { return row.EnemyId == enemyId; });
}

Template EnemyService::GetEnemyPrefab(int enemyId) const {
  const EnemyDTO* enemy = GetEnemyData(enemyId);
  // An unknown id gives an empty Template.
  return enemy ? ResourceUtility::GetEnemy(enemy->PrefabPath) : Template();
}

}  // namespace Ravelin
