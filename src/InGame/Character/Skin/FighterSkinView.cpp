#include "InGame/Character/Skin/FighterSkinView.h"

#include "Engine/Animation/Animator.h"

namespace Ravelin::InGame {

void FighterSkinView::Describe(Fields& fields) {
  BaseSkinView::Describe(fields);
  fields("_animator", _animator);
  fields("_deathCue", _deathCue);
}

void FighterSkinView::Init() {
  BaseSkinView::Init();
  InitCycleOffset();
}

void FighterSkinView::PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) {
  BaseSkinView::PlayDeathEffect(causer, std::move(onCompleted));
  if (causer) {
    const Vec3 toKiller = causer->GetTransform().Position() - GetTransform().Position();
    GetTransform().SetRotation(LookRotation(Flat(toKiller)));
  }
  Trigger("Death");
  if (_deathCue) _deathCue->SetActive(true);
}

void FighterSkinView::Trigger(std::string_view name) const {
  if (_animator) _animator->SetTrigger(name);
}

void FighterSkinView::SetWalkSpeed(Vec3 velocity) const {
  if (_animator) _animator->SetFloat("Velocity", Length(velocity));
}

void FighterSkinView::InitCycleOffset() const {
  if (_animator) _animator->SetFloat("CycleOffset", Random::Game().Value());
}

}  // namespace Ravelin::InGame
