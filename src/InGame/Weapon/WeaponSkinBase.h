#pragma once

#include "Shared/Prelude.h"

namespace Engine {
struct AnimatorController;
}  // namespace Engine

namespace Ravelin::InGame {

/// The gun that is seen in the survivor's hand.
class WeaponSkinBase : public Component {
 public:
  void Describe(Fields& fields) override;

  const Ref<Transform>& ShootPoint() const { return _shootPoint; }
  /// How the survivor moves while holding it; null for the default way.
  const Resource<AnimatorController>& AnimatorOverrideController() const {
    return _animatorOverrideController;
  }

  virtual void OnShootBegin() {}
  virtual void OnShootEnd() {}
  virtual void OnShoot() {}
  virtual void SetRange(float /*range*/) {}

 private:
  Ref<Transform> _shootPoint;
  Resource<AnimatorController> _animatorOverrideController;
};

}  // namespace Ravelin::InGame
