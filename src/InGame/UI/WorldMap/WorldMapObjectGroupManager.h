#pragma once

#include <memory>
#include <vector>

#include "InGame/Common/Stage/StageData.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Ravelin::InGame {

class WorldMapObjectGroupVM;

/// Shares the one world map among those who show it, and hides it when the last has let go.
class WorldMapObjectGroupManager final : public QMSceneSingleton<WorldMapObjectGroupManager> {
 public:
  void Describe(Fields& fields) override;
  void Init(StageList stageDataList) const;

  void Entry(int currentStage, bool shouldAppealCurrentStage, const Ref<SceneObject>& callerObject,
             bool isAllStageClear, int stageId);
  void Exit(const Ref<SceneObject>& callerObject);
  const std::shared_ptr<Texture>& RenderTexture() const;

 private:
  Ref<WorldMapObjectGroupVM> _vm;
  std::vector<Ref<SceneObject>> _callerObjectSet;
};

}  // namespace Ravelin::InGame
