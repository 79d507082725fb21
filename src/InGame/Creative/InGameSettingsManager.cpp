/*
 * Applies the scene's serialized switches to the UI, the shooting guide and the music. The
 * switches say what to hide while the setters take visibility, so Init inverts them.
 */
#include "InGame/Creative/InGameSettingsManager.h"

#include <stdexcept>

#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(InGameSettingsManager);

void InGameSettingsManager::ObjectReferences::Describe(Fields& fields) {
  fields("GameUI", GameUI);
  fields("ShootRadiusGuide", ShootRadiusGuide);
}

void InGameSettingsManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields("_isHideUI", _isHideUI);
  fields("_stageLoadType", _stageLoadType);
  fields("_isHideShootGuide", _isHideShootGuide);
  fields("_isMuteBGM", _isMuteBGM);
  fields("_objRef", _objRef);
}

void InGameSettingsManager::Init() {
  SetUIVisibility(!_isHideUI);
  // A loaded value outside the known range throws here, and the two steps below are then skipped.
  SetStageLoadType(_stageLoadType);
  SetShootGuideVisibility(!_isHideShootGuide);
  if (_isMuteBGM) MuteBGM();
}

void InGameSettingsManager::SetStageLoadType(StageLoadType type) {
  _stageLoadType = type;
  // This relies on Default and Custom being the lowest and highest values; a type added outside
  // them would be rejected.
  if (type < StageLoadType::Default || type > StageLoadType::Custom) {
    throw std::out_of_range("unknown stage load type");
  }
}

void InGameSettingsManager::SetUIVisibility(bool isVisible) const {
  for (const Ref<SceneObject>& object : _objRef.GameUI) {
    if (object) object->SetActive(isVisible);
  }
}

void InGameSettingsManager::SetShootGuideVisibility(bool isVisible) const {
  if (_objRef.ShootRadiusGuide) _objRef.ShootRadiusGuide->SetActive(isVisible);
}

void InGameSettingsManager::MuteBGM() const {
  if (const auto audio = QMAudioManager::Instance()) audio->SetBGMMute(true);
}

}  // namespace Ravelin::InGame
