#pragma once

#include <memory>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "InGame/Common/Stage/StageData.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class Camera;
class Outline;
}  // namespace Engine

namespace Ravelin::InGame {

class WorldMapObjectModel;
class WorldMapObjectVM;

/// The stages of the field, in road order.
class WorldMapObjectGroupModel final : public Model {
 public:
  explicit WorldMapObjectGroupModel(StageList stages) : StageDataList(std::move(stages)) {}

  /// The first boss stage from this one on, or -1. A stage's id is its position in the field.
  int GetNextBossStageId(int stageId) const;

  const StageList StageDataList;
};

/// The world map: a miniature of the field, and the camera that glides over it. All its positions
/// are relative to its own object, which can so stand well away from the field.
class WorldMapObjectGroupVM final : public VM<WorldMapObjectGroupModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<WorldMapObjectGroupModel> model) override;

  /// `currentStage` is the first position not yet won; `stageId` chooses the camera's path.
  void Entry(int currentStage, bool shouldAppealCurrentStage, bool isAllStageClear, int stageId);
  void Exit();
  void Show() override { GetObject().SetActive(true); }
  void Hide() override { GetObject().SetActive(false); }

  const Ref<Camera>& MapCamera() const { return _camera; }

 private:
  void CreateObjectArray();
  /// Null for a stage without a row, a template or ground.
  std::shared_ptr<WorldMapObjectModel> CreateObjectModel(const StageData& stage) const;
  void MoveCamera(int stageId);

  Template _objectPrefab;
  Ref<Transform> _objectRoot;
  Ref<Outline> _outline;
  Ref<Camera> _camera;
  float _cameraMoveDelay = 0;
  float _cameraMoveTime = 1;
  Color _playerAreaColor;
  Color _enemyAreaColor;
  Color _bossAreaColor;

  std::vector<Ref<WorldMapObjectVM>> _objectArray;
  Tween _cameraTween;
};

}  // namespace Ravelin::InGame
