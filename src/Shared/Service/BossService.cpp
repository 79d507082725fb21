/*
 * Finds a stage's boss by matching the stage id against the master rows.
 */
#include "Shared/Service/BossService.h"

namespace Ravelin {

const StageBossDTO* BossService::GetStageBoss(int stageId) const {
  return _fieldBossList.Find([&](const auto& row) { return row.StageId == stageId; });
}

}  // namespace Ravelin
