#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

/// What a turret shows of its firing.
class BaseTurretSkin : public Component {
 public:
  virtual void OnShootBegin() {}
  virtual void OnShootEnd() {}
  /// For every projectile.
  virtual void OnShoot() {}
  virtual void SetRange(float /*range*/) {}
};

/// Plays an effect for each projectile.
class CommonTurretSkin final : public BaseTurretSkin {
 public:
  void Describe(Fields& fields) override;
  void OnShoot() override;

 private:
  Ref<ParticleSystem> _shootParticle;
};

/// Burns for as long as the turret fires.
class FlameThrowerTurretSkin final : public BaseTurretSkin {
 public:
  void Describe(Fields& fields) override;
  void OnShootBegin() override;
  void OnShootEnd() override;

 private:
  Ref<ParticleSystem> _flameParticle;
};

}  // namespace Ravelin::InGame
