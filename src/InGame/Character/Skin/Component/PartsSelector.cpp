/*
 * Switches scene objects on and off so that the sets up to a chosen index are applied and the
 * later ones are reversed.
 */
#include "InGame/Character/Skin/Component/PartsSelector.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(PartsSelector);

void PartsSelector::PartsSelectData::Describe(Fields& fields) {
  fields("_partsToEnable", _partsToEnable);
  fields("_partsToDisable", _partsToDisable);
}

// Reversing a set also switches its _partsToDisable back on.
void PartsSelector::PartsSelectData::Apply(bool isEnabled) const {
  for (const Ref<SceneObject>& part : _partsToEnable) {
    part->SetActive(isEnabled);
  }
  for (const Ref<SceneObject>& part : _partsToDisable) {
    part->SetActive(!isEnabled);
  }
}

void PartsSelector::Describe(Fields& fields) { fields("_partsSelectDatas", _partsSelectDatas); }

void PartsSelector::Select(int index) const {
  int level = 0;
  for (const PartsSelectData& set : _partsSelectDatas) {
    // With three sets, index 1 enables sets 0 and 1 and disables set 2. A negative index counts as
    // 0, so the first set stays enabled.
    level++ <= std::max(index, 0) ? set.Enable() : set.Disable();
  }
}

}  // namespace Ravelin::InGame
