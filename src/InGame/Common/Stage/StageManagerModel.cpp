/*
 * Builds the ordered list of a field's stages and moves the current stage along it. A stage is
 * addressed by its place in this list, while its StageId selects its data.
 */
#include "InGame/Common/Stage/StageManagerModel.h"

#include "InGame/Common/Stage/StageVM.h"
#include "Shared/Service/MapService.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

StageManagerModel::StageManagerModel() {
  auto rows = MapService::I().GetMapLayout(StageProgressService::I().FieldId());
  if (rows.empty()) rows = MapService::I().GetMapLayout(0);
  for (const MapLayoutDTO* row : rows) {
    AddStage(*row, nullptr);
  }
}

void StageManagerModel::AddStage(const MapLayoutDTO& layout, Ref<StageVM> stage) {
  _stages.push_back(
      std::make_shared<StageData>(stage, std::make_shared<StageModel>(layout.StageId), layout));
}

void StageManagerModel::InitStageDataByStageList(const std::vector<Ref<StageVM>>& stages) {
  // The current stage still belongs to the old list until SetCurrentStageIndex is called again.
  _stages.clear();
  for (const Ref<StageVM>& stage : stages) {
    MapLayoutDTO layout;
    // The size is read before the stage is added, so the ids run 0, 1, 2 in list order.
    layout.Id = static_cast<int>(_stages.size());
    layout.StageId = stage->StageId();
    AddStage(layout, stage);
  }
}

void StageManagerModel::SetCurrentStageIndex(int index) {
  if (_stages.empty())
    throw ContentError("content/Master/map_layout.csv: the first field has no stages");
  const int former = _currentStageIndex.Value();
  // With 5 stages, 7 becomes 4 and -1 becomes 0, so unlocking past the last stage stays on it.
  index = std::clamp(index, 0, static_cast<int>(_stages.size()) - 1);
  _currentStageIndex.Set(index);

  if (_currentStage.Value()) _currentStage.Value()->Model->SetIsCurrentStage(false);
  _currentStage.Set(_stages[index]);
  _stages[index]->Model->SetIsCurrentStage(true);

  StageProgressService::I().SetStage(index);
  StageProgressService::I().SetGlobalStageId(_stages[index]->Model->StageId());
  // Going from 1 to 3 captures stages 1 and 2. Going back captures nothing and takes no capture
  // away.
  for (int passed = former; passed < index; ++passed) {
    _stages[passed]->Model->SetIsCaptured(true);
  }
}

}  // namespace Ravelin::InGame
