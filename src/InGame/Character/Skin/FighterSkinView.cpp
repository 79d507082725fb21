/*
 * Adds animator triggers, a hit sound and a death cue to the base skin's effects. Each override
 * calls the base first, and the helpers do nothing when no animator is set, so a skin may go
 * without one.
 */
#include "InGame/Character/Skin/FighterSkinView.h"

#include "Common/SoundEffect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"

namespace Ravelin::InGame {

void FighterSkinView::Describe(Fields& fields) {
  BaseSkinView::Describe(fields);
  fields("_animator", _animator);
  fields("_deathCue", _deathCue);
  fields("_deathEffect", _deathEffect);
  fields("_hitSound", _hitSound);
}

void FighterSkinView::Init() {
  BaseSkinView::Init();
  InitCycleOffset();
}

void FighterSkinView::PlayDamageEffect(Ref<SceneObject> causer) {
  BaseSkinView::PlayDamageEffect(causer);
  if (_hitSound) _hitSound->Play();
}

void FighterSkinView::PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) {
  // The callback goes to the base alone; nothing below waits for it or calls it.
  BaseSkinView::PlayDeathEffect(causer, std::move(onCompleted));
  if (causer) {
    const Vec3 toKiller = causer->GetTransform().Position() - GetTransform().Position();
    // Flattening the direction keeps the body upright when the killer stands higher or lower.
    // Without a causer it keeps its facing.
    GetTransform().SetRotation(LookRotation(Flat(toKiller)));
  }
  Trigger("Death");
  PlayDeathCue();
}

void FighterSkinView::PlayDeathCue() const {
  if (_deathCue) _deathCue->SetActive(true);
  ParticleSystem::PlayOnce(_deathEffect, GetTransform().Position());
}

void FighterSkinView::Trigger(std::string_view name) const {
  if (_animator) _animator->SetTrigger(name);
}

void FighterSkinView::SetWalkSpeed(Vec3 velocity) const {
  // Only the speed is passed on; the direction of the walk is lost here.
  if (_animator) _animator->SetFloat("Velocity", Length(velocity));
}

void FighterSkinView::InitCycleOffset() const {
  // Drawn once, at Init, so an actor keeps its offset.
  if (_animator) _animator->SetFloat("CycleOffset", Random::Game().Value());
}

}  // namespace Ravelin::InGame
