#pragma once

#include "InGame/Character/Skin/FighterSkinView.h"

namespace Ravelin::InGame {

/// The body of an enemy.
class EnemySkinView : public FighterSkinView {
 public:
  virtual void OnWarpBegin() {}
  virtual void OnWarpEnd() {}
  virtual void PlayFireAnimation() { Trigger("Fire"); }

  /// True when any camera comes to see the body, false when none does any more.
  Observable<bool> OnBodyVisible() const;
};

class SpiderSkinView final : public EnemySkinView {
 public:
  void SetVelocity(Vec3 velocity) override { SetWalkSpeed(velocity); }
};

class UFOSkinView final : public EnemySkinView {};

class OctopusSkinView final : public EnemySkinView {};

}  // namespace Ravelin::InGame
