#pragma once

#include "Shared/MVVM/VM.h"
#include "Shared/Prelude.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Ravelin::InGame {

/// Who holds a stage's ground.
enum class AreaType { Player, Shelter, Enemy };

/// The tuning of a stage's ground.
class MapModel : public Model {
 public:
  MapModel();

  const float ChangeGroundColorAnimationTime;
};

/// Colours a stage's ground by who holds it.
class MapVM final : public VM<MapModel> {
 public:
  void Describe(Fields& fields) override;
  const Ref<MeshRenderer>& GroundRenderer() const { return _groundRenderer; }
  void InitGroundColor(AreaType type) const;
  void PlayChangeGroundColorAnimation(AreaType type) const;

 private:
  Color ColorOf(AreaType type) const;

  Ref<MeshRenderer> _groundRenderer;
  Color _playerAreaColor;
  Color _shelterAreaColor;
  Color _enemyAreaColor;
};

}  // namespace Ravelin::InGame
