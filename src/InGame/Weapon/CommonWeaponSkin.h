#pragma once

#include "InGame/Weapon/WeaponSkinBase.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

/// A gun with a muzzle effect: a burst for each projectile, or a stream while it fires.
class CommonWeaponSkin final : public WeaponSkinBase {
 public:
  void Describe(Fields& fields) override;
  void OnShootBegin() override;
  void OnShootEnd() override;
  void OnShoot() override;

 private:
  Ref<ParticleSystem> _shootParticle;
  bool _isParticleTypeBurst = true;
};

}  // namespace Ravelin::InGame
