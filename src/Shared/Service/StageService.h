#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Looks stages up in the master data.
class StageService : public Singleton<StageService> {
 public:
  /// Null when there is no such stage.
  const StageDTO* GetStageData(int stageId) const;

 private:
  const StageDAO& _stageDataList = DBModel::I().Game.Stage;
};

}  // namespace Ravelin
