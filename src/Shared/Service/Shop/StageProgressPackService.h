#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin {

/// Knows which packs are offered on which stretch of the road.
class StageProgressPackService : public Singleton<StageProgressPackService> {
 public:
  /// `stageId` is the stage's position in its field.
  std::vector<int> GetUnlockPackIds(int loop, int fieldId, int stageId, int waveId) const;
};

}  // namespace Ravelin
