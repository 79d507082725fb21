/*
 * Starts a chest's opening and disappearing animations in one call and switches on an optional
 * cue, without waiting for any of them to end.
 */
#include "InGame/Common/Chest/ChestSkin.h"

#include "Engine/Animation/TweenAnimation.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ChestSkin);

void ChestSkin::Describe(Fields& fields) {
  fields.Required("_openAnimation", _openAnimation);
  fields.Required("_disappearAnimation", _disappearAnimation);
  fields("_openCue", _openCue);
}

void ChestSkin::PlayOpenAnimation() const {
  _openAnimation->Play();
  _disappearAnimation->Play();
  if (_openCue) _openCue->SetActive(true);
}

}  // namespace Ravelin::InGame
