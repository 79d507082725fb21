/*
 * Matches a trial offer on stage and local id together, as neither alone is enough to pick the
 * row.
 */
#include "Shared/Service/TrialWeaponService.h"

namespace Ravelin {

const TrialWeaponRewardDTO* TrialWeaponService::GetTrialWeaponReward(int stageId,
                                                                     int localId) const {
  return _trialWeaponRewardList.Find(
      [&](const auto& row) { return row.StageId == stageId && row.LocalId == localId; });
}

}  // namespace Ravelin
