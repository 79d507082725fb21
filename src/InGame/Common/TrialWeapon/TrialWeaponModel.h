#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/Service/TrialWeaponService.h"

namespace Ravelin::InGame {

/// What a trial stand offers.
class TrialWeaponModel : public Model {
 public:
  void LoadMasterData(int stageId, int localId) {
    _trialWeaponReward.Set(TrialWeaponService::I().GetTrialWeaponReward(stageId, localId));
  }
  /// Null for a stand without a row.
  const ReadOnlyProperty<const TrialWeaponRewardDTO*>& TrialWeaponReward() const {
    return _trialWeaponReward;
  }

 private:
  Property<const TrialWeaponRewardDTO*> _trialWeaponReward;
};

}  // namespace Ravelin::InGame
