#pragma once

#include <string_view>

#include "InGame/Character/Skin/BaseSkinView.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Ravelin {
class SoundEffect;
}

namespace Ravelin::InGame {

/// What the skins of enemies and allies share: an animator that attacks, and dies facing its
/// killer.
class FighterSkinView : public BaseSkinView {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void PlayDamageEffect(Ref<SceneObject> causer) override;
  void PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) override;
  virtual void PlayAttackAnimation() { Trigger("Attack"); }

 protected:
  void PlayDeathCue() const;
  void Trigger(std::string_view name) const;
  void SetWalkSpeed(Vec3 velocity) const;

  Ref<Animator> _animator;

 private:
  /// Keeps actors of one kind from walking in step.
  void InitCycleOffset() const;

  /// Switched on at the death: its sound, and whatever else belongs to it.
  Ref<SceneObject> _deathCue;
  /// Left behind at the death, to outlast the body.
  Template _deathEffect;
  Ref<SoundEffect> _hitSound;
};

}  // namespace Ravelin::InGame
