/*
 * Keeps the stages' scene objects in step with the current index and builds the road from them.
 * When the index changes, LoadStages destroys and creates objects, and LayOut then joins the
 * roads, rebuilds the global one and initialises the stages that are new. Stages placed by hand
 * skip the loading and are laid out once, in Bind.
 */
#include "InGame/Common/Stage/StageManagerVM.h"

#include "Engine/Spline/Spline.h"
#include "InGame/Common/Road/Road.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Creative/InGameSettingsManager.h"
#include "InGame/Tutorial/WayPointManager.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/StageService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(StageManagerVM);

void StageManagerVM::Describe(Fields& fields) {
  fields.Required("_stagesRoot", _stagesRoot);
  fields.Required("_globalRoad", _globalRoad);
}

void StageManagerVM::Init(std::shared_ptr<StageManagerModel> model) {
  // This comes first because the next line moves the model away. The saved value serves as a place
  // in the stage list here, not as a StageId.
  model->SetCurrentStageIndex(StageProgressService::I().CurrentStageId());
  VM::Init(std::move(model));
}

void StageManagerVM::Bind() {
  const StageLoadType loadType = InGameSettingsManager::Instance()->GetStageLoadType();
  if (loadType == StageLoadType::Custom) {
    _prop->InitStageDataByStageList(_stagesRoot->GetObject().GetComponentsInChildren<StageVM>());
    LayOut();
    // The list has just been replaced, so the current stage has to be picked again from the new
    // one.
    return _prop->SetCurrentStageIndex(StageProgressService::I().CurrentStageId());
  }
  _prop->CurrentStageIndex().Subscribe(this, [this, loadType](int index) {
    LoadStages(index, loadType);
    LayOut();
  });
}

void StageManagerVM::LoadStages(int index, StageLoadType loadType) const {
  for (const auto& data : _prop->Stages()) {
    const MapLayoutDTO& layout = data->MapLayOut;
    // The window includes its start but not its end: with 2 and 5 the stage exists at indices 2, 3
    // and 4.
    const bool isWanted = loadType == StageLoadType::LoadAtOnce ||
                          (layout.ShowStageId <= index && index < layout.HideStageId);
    // The reference is emptied as the object is destroyed, so later passes see a stage without
    // one.
    if (data->Stage && !isWanted) Destroy(std::exchange(data->Stage, nullptr)->GetObject());
    if (data->Stage || !isWanted) continue;

    const StageDTO* row = StageService::I().GetStageData(layout.StageId);
    const Ref<StageVM> prefab = row ? ResourceUtility::GetStage(row->PrefabName) : nullptr;
    // Without a row or a prefab the stage stays empty, and the next load tries again while it is
    // wanted.
    if (prefab) data->Stage = Instantiate<StageVM>(prefab->GetObject(), _stagesRoot);
  }
}

void StageManagerVM::LayOut() const {
  // Both road steps come before the loop: ConnectRoads depends on the flag that the loop clears,
  // and the global road takes its points from roads that are already joined.
  ConnectRoads();
  BuildGlobalRoad();
  bool hasNewStage = false;
  for (const auto& data : _prop->Stages()) {
    if (!data->Stage || !std::exchange(data->IsNewlyCreated, false)) continue;
    data->Stage->SetRoadSerializeField(_globalRoad);
    data->Stage->Init(data->Model);
    hasNewStage = true;
  }
  if (hasNewStage) WayPointManager::Instance()->UpdateWayPointsList();
}

void StageManagerVM::ConnectRoads() const {
  const auto isNew = [](const StageData& data) { return data.Stage && data.IsNewlyCreated; };
  const StageList& stages = _prop->Stages();
  for (std::size_t i = 1; i < stages.size(); ++i) {
    // Only neighbours that are both still uninitialised are joined.
    if (!isNew(*stages[i - 1]) || !isNew(*stages[i])) continue;
    stages[i - 1]->Stage->LocalRoad()->ConnectTo(*stages[i]->Stage->LocalRoad());
  }
}

void StageManagerVM::BuildGlobalRoad() const {
  std::vector<SplinePoint> points;
  for (const auto& data : _prop->Stages()) {
    if (data->Stage)
      std::ranges::copy(data->Stage->LocalRoad()->SplineComputer()->Points(),
                        std::back_inserter(points));
  }
  Spline& road = *_globalRoad->SplineComputer();
  // The points replace the old ones, so a destroyed stage's piece drops out. They were gathered
  // from the first stage to the last, and reversing them makes the road run back toward the first.
  road.SetPoints(points);
  road.Reverse();
  road.Rebuild();
}

void StageManagerVM::InitGroundColor() const {
  for (const auto& data : _prop->Stages()) {
    if (data->Stage) data->Stage->InitGroundColor();
  }
}

}  // namespace Ravelin::InGame
