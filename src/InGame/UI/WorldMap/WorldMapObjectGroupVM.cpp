/*
 * Builds one map object for each stage and, at each showing, works out who holds every stage now
 * and who held it one win earlier. Those two states go to the objects, which decide whether to
 * blink, while the camera glides along the path of the chosen stage. Init has to run before Entry,
 * which otherwise returns without showing the map.
 */
#include "InGame/UI/WorldMap/WorldMapObjectGroupVM.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Outline.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/UI/WorldMap/WorldMapObjectVM.h"
#include "Shared/Service/OutGame/WorldMapService.h"
#include "Shared/Service/StageService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

int WorldMapObjectGroupModel::GetNextBossStageId(int stageId) const {
  // The first match is the nearest boss only because the list is in ascending order of id.
  for (const auto& stage : StageDataList) {
    const StageModel& model = *stage->Model;
    if (model.StageId() >= stageId && model.IsBossStage()) return model.StageId();
  }
  return -1;
}

REGISTER_COMPONENT(WorldMapObjectGroupVM);

void WorldMapObjectGroupVM::Describe(Fields& fields) {
  fields.Required("_objectPrefab", _objectPrefab);
  fields.Required("_objectRoot", _objectRoot);
  fields("_outline", _outline);
  fields.Required("_camera", _camera);
  fields("_cameraMoveDelay", _cameraMoveDelay);
  fields("_cameraMoveTime", _cameraMoveTime);
  fields("_playerAreaColor", _playerAreaColor);
  fields("_enemyAreaColor", _enemyAreaColor);
  fields("_bossAreaColor", _bossAreaColor);
}

void WorldMapObjectGroupVM::Init(std::shared_ptr<WorldMapObjectGroupModel> model) {
  VM::Init(std::move(model));
  CreateObjectArray();
  Hide();
}

void WorldMapObjectGroupVM::CreateObjectArray() {
  for (const auto& stage : _prop->StageDataList) {
    // A stage without a model still gets an object, so that an index in the array stays equal to
    // the stage's position.
    _objectArray.push_back(Instantiate<WorldMapObjectVM>(_objectPrefab, _objectRoot));
    _objectArray.back()->Init(CreateObjectModel(*stage));
  }
}

std::shared_ptr<WorldMapObjectModel> WorldMapObjectGroupVM::CreateObjectModel(
    const StageData& stage) const {
  const StageDTO* row = StageService::I().GetStageData(stage.MapLayOut.StageId);
  const Ref<StageVM> original = row ? ResourceUtility::GetStage(row->PrefabName) : nullptr;
  if (!original || !original->GroundRenderer()) return nullptr;

  auto model = std::make_shared<WorldMapObjectModel>();
  model->MapCamera = _camera;
  model->PlayerColor = _playerAreaColor;
  model->EnemyColor = _enemyAreaColor;
  model->BossColor = _bossAreaColor;
  model->GroundRenderer = original->GroundRenderer();
  // The objects wait for the delay and the glide together, by default 0 + 1 = 1 second, before
  // they blink.
  model->CameraMoveTime = _cameraMoveDelay + _cameraMoveTime;
  return model;
}

void WorldMapObjectGroupVM::Entry(int currentStage, bool shouldAppealCurrentStage,
                                  bool isAllStageClear, int stageId) {
  if (!_prop) return;
  MoveCamera(stageId);

  // When a field is won, the saved position is already that of the next field's start.
  const int count = static_cast<int>(_objectArray.size());
  const int wonCount = isAllStageClear ? count : currentStage;
  // With currentStage 3 and bosses at 2 and 5, stages 0 to 2 are won, boss is 5 and pastBoss is 2.
  // Stage 2 thus goes from Boss to Player and is the one to blink. When no boss remains, -1
  // matches no index.
  const int boss = _prop->GetNextBossStageId(wonCount);
  const int pastBoss = _prop->GetNextBossStageId(wonCount - 1);
  for (int i = 0; i < count; ++i) {
    _objectArray[i]->Entry(shouldAppealCurrentStage, {i < wonCount, i == boss},
                           {i < wonCount - 1, i == pastBoss});
  }
  Show();
  if (_outline) _outline->RefreshRenderers();
}

void WorldMapObjectGroupVM::MoveCamera(int stageId) {
  // Done before the lookup, so that a stage without a path does not inherit the former glide.
  _cameraTween.Kill();
  const WorldMapDataModel* path = WorldMapService::I().GetDataModel(stageId);
  if (!path) return;
  _cameraTween = Tween::LocalMove(_camera->GetTransform(), path->EndCameraPosition, _cameraMoveTime)
                     .From(path->StartCameraPosition)
                     .SetDelay(_cameraMoveDelay)
                     .SetClock(Clock::Real);
}

void WorldMapObjectGroupVM::Exit() {
  Hide();
  for (const Ref<WorldMapObjectVM>& object : _objectArray) {
    object->Exit();
  }
}

}  // namespace Ravelin::InGame
