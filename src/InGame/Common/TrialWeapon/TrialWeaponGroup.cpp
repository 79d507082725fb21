/*
 * Finds the trial stands below it, gives each a model of its own and passes wave changes on to
 * them.
 */
#include "InGame/Common/TrialWeapon/TrialWeaponGroup.h"

#include "InGame/Common/TrialWeapon/TrialWeaponVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TrialWeaponGroup);

void TrialWeaponGroup::SubscribeTrialWeapons(int stageId) {
  _trialWeapons = GetObject().GetComponentsInChildren<TrialWeaponVM>();
  for (const Ref<TrialWeaponVM>& stand : _trialWeapons) {
    const auto model = std::make_shared<TrialWeaponModel>();
    // The row is loaded before Init, so the stand binds to a filled model.
    model->LoadMasterData(stageId, stand->LocalId());
    stand->Init(model);
  }
}

void TrialWeaponGroup::UpdateVisibilityByWave(int wave) const {
  for (const Ref<TrialWeaponVM>& stand : _trialWeapons) {
    stand->UpdateVisibilityByWave(wave);
  }
}

}  // namespace Ravelin::InGame
