#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Says which stages have a boss, and when it comes out.
class BossService : public Singleton<BossService> {
 public:
  /// Null for a stage without a boss.
  const StageBossDTO* GetStageBoss(int stageId) const;

 private:
  const StageBossDAO& _fieldBossList = DBModel::I().Game.StageBoss;
};

}  // namespace Ravelin
