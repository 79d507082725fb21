/*
 * Finds a stage's master row by its id and logs a warning when there is none; callers must handle
 * null.
 */
#include "Shared/Service/StageService.h"

#include "Engine/Core/Log.h"

namespace Ravelin {

const StageDTO* StageService::GetStageData(int stageId) const {
  const auto* stage = _stageDataList.Find([&](const auto& row) { return row.StageId == stageId; });
  if (!stage) Log::Warning("指定のステージIDのデータがありません。Stage ID: {0}", stageId);
  return stage;
}

}  // namespace Ravelin
