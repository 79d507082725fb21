#pragma once

#include "InGame/Common/Stage/StageLoadType.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// Lays the stages out, and joins their pieces of road into one that runs toward the base camp.
class StageManagerVM final : public VM<StageManagerModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<StageManagerModel> model) override;
  void InitGroundColor() const;

 private:
  void Bind() override;
  void LoadStages(int index, StageLoadType loadType) const;
  void LayOut() const;
  void ConnectRoads() const;
  void BuildGlobalRoad() const;

  Ref<Transform> _stagesRoot;
  Ref<Road> _globalRoad;
};

}  // namespace Ravelin::InGame
