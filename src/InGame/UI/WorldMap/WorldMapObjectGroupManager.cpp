/*
 * Lets several callers share one world map and its camera's texture. Entry passes the stage state
 * to the map and records the caller; Exit removes that caller and hides the map once nobody is
 * left. Init supplies the stages, and until then Entry shows nothing.
 */
#include "InGame/UI/WorldMap/WorldMapObjectGroupManager.h"

#include "Engine/Render/Camera.h"
#include "InGame/UI/WorldMap/WorldMapObjectGroupVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WorldMapObjectGroupManager);

void WorldMapObjectGroupManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields.Required("_vm", _vm);
}

void WorldMapObjectGroupManager::Init(StageList stageDataList) const {
  _vm->Init(std::make_shared<WorldMapObjectGroupModel>(std::move(stageDataList)));
}

void WorldMapObjectGroupManager::Entry(int currentStage, bool shouldAppealCurrentStage,
                                       const Ref<SceneObject>& callerObject, bool isAllStageClear,
                                       int stageId) {
  _vm->Entry(currentStage, shouldAppealCurrentStage, isAllStageClear, stageId);
  _callerObjectSet.push_back(callerObject);
}

void WorldMapObjectGroupManager::Exit(const Ref<SceneObject>& callerObject) {
  // Dead references go too, so a destroyed caller cannot keep the map open. A caller that entered
  // twice loses both entries at once.
  std::erase_if(_callerObjectSet,
                [&](const Ref<SceneObject>& caller) { return !caller || caller == callerObject; });
  if (_callerObjectSet.empty()) _vm->Exit();
}

const std::shared_ptr<Texture>& WorldMapObjectGroupManager::RenderTexture() const {
  return _vm->MapCamera()->TargetTexture();
}

}  // namespace Ravelin::InGame
