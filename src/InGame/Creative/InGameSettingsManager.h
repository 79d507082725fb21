#pragma once

#include "InGame/Common/Stage/StageLoadType.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

/// The settings of the in-game scene.
class InGameSettingsManager final : public QMSceneSingleton<InGameSettingsManager> {
 public:
  void Describe(Fields& fields) override;
  StageLoadType GetStageLoadType() const { return _stageLoadType; }

 private:
  StageLoadType _stageLoadType = StageLoadType::Default;
};

}  // namespace Ravelin::InGame
