#pragma once

#include "InGame/Common/Stage/StageData.h"

namespace Ravelin::InGame {

/// The stages of the current field in road order, and which of them is to be fought next.
class StageManagerModel : public Model {
 public:
  /// Lists the saved field's stages; those of the first field when it has none.
  StageManagerModel();

  const StageList& Stages() const { return _stages; }
  /// Takes stages that are already placed in the scene instead.
  void InitStageDataByStageList(const std::vector<Ref<StageVM>>& stages);

  const ReadOnlyProperty<int>& CurrentStageIndex() const { return _currentStageIndex; }
  const ReadOnlyProperty<std::shared_ptr<StageData>>& CurrentStage() const { return _currentStage; }
  /// Clamps and saves. The stages that it passes count as captured.
  void SetCurrentStageIndex(int index);
  void UnlockNextStage() { SetCurrentStageIndex(_currentStageIndex.Value() + 1); }
  bool IsLastStage() const { return _currentStageIndex.Value() + 1 >= std::ssize(_stages); }
  bool IsBossStage() const {
    return _currentStage.Value() && _currentStage.Value()->Model->IsBossStage();
  }

 private:
  void AddStage(const MapLayoutDTO& layout, Ref<StageVM> stage);

  StageList _stages;
  Property<int> _currentStageIndex;
  Property<std::shared_ptr<StageData>> _currentStage;
};

}  // namespace Ravelin::InGame
