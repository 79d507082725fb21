#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class TrialWeaponVM;

/// The trial stands placed below it on a stage.
class TrialWeaponGroup final : public Component {
 public:
  void Init(int stageId) { SubscribeTrialWeapons(stageId); }
  /// Gives each stand its row of "trial_weapon_reward".
  void SubscribeTrialWeapons(int stageId);
  void UpdateVisibilityByWave(int wave) const;

 private:
  std::vector<Ref<TrialWeaponVM>> _trialWeapons;
};

}  // namespace Ravelin::InGame
