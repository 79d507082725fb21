#include "InGame/Creative/InGameSettingsManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(InGameSettingsManager);

void InGameSettingsManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields("_stageLoadType", _stageLoadType);
}

}  // namespace Ravelin::InGame
