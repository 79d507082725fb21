#pragma once

#include <vector>

#include "InGame/Common/Stage/StageLoadType.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

/// The switches of the in-game scene: how its stages load, and what to leave out of footage.
class InGameSettingsManager final : public QMSceneSingleton<InGameSettingsManager> {
 public:
  void Describe(Fields& fields) override;
  /// Applies the switches.
  void Init();

  StageLoadType GetStageLoadType() const { return _stageLoadType; }
  /// Throws `std::out_of_range` for a value that names no type.
  void SetStageLoadType(StageLoadType type);
  void SetUIVisibility(bool isVisible) const;
  void SetShootGuideVisibility(bool isVisible) const;
  void MuteBGM() const;

 private:
  struct ObjectReferences {
    void Describe(Fields& fields);

    std::vector<Ref<SceneObject>> GameUI;
    Ref<SceneObject> ShootRadiusGuide;
  };

  bool _isHideUI = false;
  StageLoadType _stageLoadType = StageLoadType::Default;
  bool _isHideShootGuide = false;
  bool _isMuteBGM = false;
  ObjectReferences _objRef;
};

}  // namespace Ravelin::InGame
