/*
 * Passes a level on to the parts selector of the camp's building, and for the variant with a door
 * hands initialisation on to its fence gate.
 */
#include "InGame/Common/BaseCamp/BaseCampSkinBase.h"

#include "InGame/Character/Skin/Component/PartsSelector.h"
#include "InGame/Common/Gate/FenceGate.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ShelterDoorSkin);

void BaseCampSkinBase::Describe(Fields& fields) { fields("_partsSelector", _partsSelector); }

void BaseCampSkinBase::SetLevel(int level) const {
  // The selector is optional; a building without one looks the same at each level.
  if (_partsSelector) _partsSelector->Select(level);
}

void ShelterDoorSkin::Describe(Fields& fields) {
  BaseCampSkinBase::Describe(fields);
  fields.Required("_fenceGate", _fenceGate);
}

void ShelterDoorSkin::Init() { _fenceGate->Init(); }

}  // namespace Ravelin::InGame
