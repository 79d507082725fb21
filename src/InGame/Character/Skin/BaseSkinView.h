#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class DynamicCulling;
class SkinEffect;

/// The visible body of an actor. Its view-model drives it through these operations alone.
/// A causer is the object behind a hit, and may be none.
class BaseSkinView : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Init();
  /// Called in every frame.
  virtual void SetVelocity(Vec3 /*velocity*/) {}
  virtual void PlayDamageEffect(Ref<SceneObject> causer);
  /// Calls back when the body may be removed.
  virtual void PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted);
  virtual void Refresh() {}
  virtual void PlayReviveEffect() {}
  void SetLookAtPosition(Vec3 position) { _lookAtPosition = position; }

 protected:
  virtual void SetEvent();
  /// These two come only with a culling component.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}

  Ref<SkinEffect> _skinEffect;
  Ref<DynamicCulling> _dynamicCulling;
  Vec3 _lookAtPosition;
};

}  // namespace Ravelin::InGame
