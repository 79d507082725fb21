#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Tween/Tween.h"
#include "InGame/UI/WorldMap/WorldMapStrategyData.h"
#include "Shared/MVVM/Model.h"
#include "Shared/MVVM/VM.h"
#include "Shared/Prelude.h"

namespace Engine {
class Camera;
class MeshRenderer;
class Outline;
}  // namespace Engine

namespace Ravelin::InGame {

class WorldMapBossView;

/// What one stage of the world map is made from.
class WorldMapObjectModel final : public Model {
 public:
  Color GetColor(WorldMapStrategyData::AreaType type) const;

  Ref<Camera> MapCamera;
  Color PlayerColor;
  Color EnemyColor;
  Color BossColor;
  /// That of the stage's template.
  Ref<MeshRenderer> GroundRenderer;
  /// From the map's appearing to the camera's arrival.
  float CameraMoveTime = 0;
};

/// One stage on the world map: a copy of its ground, in the colour of its holder.
class WorldMapObjectVM final : public VM<WorldMapObjectModel> {
 public:
  void Describe(Fields& fields) override;
  /// Without a model the stage stays off the map.
  void Init(std::shared_ptr<WorldMapObjectModel> model) override;

  /// With `shouldAppealCurrentStage`, ground that has changed hands blinks into its new colour.
  void Entry(bool shouldAppealCurrentStage, WorldMapStrategyData now, WorldMapStrategyData past);
  void Exit();
  void Show() override { GetObject().SetActive(true); }
  void Hide() override { GetObject().SetActive(false); }

  const Ref<MeshRenderer>& GroundView() const { return _groundView; }

 private:
  void CreateGround();
  /// Of the props for captured ground, keeps only the current field's: the props have one child
  /// for each field, in the fields' order.
  void ChooseFieldProps() const;
  void ShowHolder(WorldMapStrategyData holder) const;
  void ChangeGroundColor(WorldMapStrategyData now, WorldMapStrategyData past);

  Material _groundMaterial;
  Ref<Outline> _outline;
  Ref<WorldMapBossView> _bossView;
  /// What stands on captured ground, and on the enemy's.
  Ref<SceneObject> _playerProps;
  Ref<SceneObject> _enemyProps;
  Ref<MeshRenderer> _groundView;
  Tween _groundColorAnimation;
};

}  // namespace Ravelin::InGame
