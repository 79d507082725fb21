#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Finds an enemy kind's numbers and its template. An unknown id finds neither.
class EnemyService : public Singleton<EnemyService> {
 public:
  const EnemyDTO* GetEnemyData(int enemyId) const;
  Template GetEnemyPrefab(int enemyId) const;

 private:
  const EnemyDAO& _enemyList = DBModel::I().Game.Enemy;
};

}  // namespace Ravelin
