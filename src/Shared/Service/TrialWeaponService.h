#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Says which weapon each trial stand offers.
class TrialWeaponService : public Singleton<TrialWeaponService> {
 public:
  /// Null for a stand without an offer.
  const TrialWeaponRewardDTO* GetTrialWeaponReward(int stageId, int localId) const;

 private:
  const TrialWeaponRewardDAO& _trialWeaponRewardList = DBModel::I().Game.TrialWeaponReward;
};

}  // namespace Ravelin
