/*
 * Follows the player in and out of a trigger and measures the stay with a timer that runs in each
 * frame. Entering starts the timer, a full stay stops it and raises OnComplete, and leaving
 * empties the fill and raises OnStayEnd.
 */
#include "InGame/Common/Area/StayArea.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TriggerEvents.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(StayArea);

void StayArea::SetEvent() {
  OnTriggerEnter(GetObject()).Subscribe(this, [this](const Ref<Collider>& other) {
    if (const auto player = other->GetComponent<PlayerCharacterVM>()) OnPlayerEnter(player);
  });
  OnTriggerExit(GetObject()).Subscribe(this, [this](const Ref<Collider>& other) {
    if (other->GetComponent<PlayerCharacterVM>()) OnPlayerExit();
  });
}

void StayArea::ResetStayTimeScale() {
  // A copy is needed because OnPlayerExit clears the member.
  const Ref<PlayerCharacterVM> player = _player;
  if (!player) return;
  OnPlayerExit();
  OnPlayerEnter(player);
}

void StayArea::OnPlayerEnter(Ref<PlayerCharacterVM> player) {
  _player = player;
  _stayTimer.Dispose();
  _stayTimer = EveryFrame([this, begin = Time::Now()] {
    const auto stayed = static_cast<float>(Time::Now() - begin + Time::kTolerance);
    const bool isFull = stayed >= _stayDuration;
    // With a duration of 2, a stay of 0.5 seconds gives 0.25. A duration of 0 is full at once and
    // never reaches the division.
    _stayTimeScale.Set(isFull ? 1 : stayed / _stayDuration);
    if (!isFull) return;
    // Stopped before the signal, because a listener may restart the stay, and disposing afterwards
    // would stop the new timer.
    _stayTimer.Dispose();
    OnComplete.Emit();
  });
  OnStayBegin.Emit();
}

void StayArea::OnPlayerExit() {
  // Leaving the trigger and then being deactivated ends the stay only once.
  if (!std::exchange(_player, nullptr)) return;
  _stayTimer.Dispose();
  _stayTimeScale.Set(0);
  OnStayEnd.Emit();
}

}  // namespace Ravelin::InGame
