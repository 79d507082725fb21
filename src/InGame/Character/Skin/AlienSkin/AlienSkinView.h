#pragma once

#include "Engine/Tween/Tween.h"
#include "InGame/Character/Skin/EnemySkinView.h"
#include "InGame/Character/Skin/Wounds.h"

namespace Ravelin::Tentacles {
class Creature;
}  // namespace Ravelin::Tentacles

namespace Ravelin::InGame {

/// The body of the alien. Without a culling component its tentacles never show. It dies by sinking
/// or as a ragdoll, as the parameter "make_ragdoll_upon_death" says.
class AlienSkinView final : public EnemySkinView {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void SetVelocity(Vec3 velocity) override;
  void PlayDamageEffect(Ref<SceneObject> causer) override;
  void PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) override;
  void Refresh() override;
  void EnableRagdoll() const;

 private:
  void OnVisible() override;
  void OnInvisible() override;
  void ThrowAwayFrom(const SceneObject& killer) const;
  Tween ThinOut() const;

  Ref<Tentacles::Creature> _creature;
  Wounds _wounds{/*shakeStrength=*/0.5f};
  float _deathDuration = 0.5f;
  bool _shouldBeRagdollUponDeath = false;
};

}  // namespace Ravelin::InGame
