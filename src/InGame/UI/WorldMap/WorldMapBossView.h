#pragma once

#include "Engine/Tween/Tween.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// The marker above the next boss's stage, which shakes its head once the map has settled.
class WorldMapBossView final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(float cameraRotationY, Vec3 position, float animationDelay);
  void Entry(bool existBoss) const;
  void Exit() const;

 private:
  Ref<Transform> _bossIcon;
  Tween _animation;
};

}  // namespace Ravelin::InGame
