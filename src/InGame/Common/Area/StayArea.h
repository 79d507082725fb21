#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class PlayerCharacterVM;

/// The trigger behind every circle on the ground. It fills while the player stands in it, on game
/// time, and reports once when it is full. Being deactivated counts as the player's leaving.
class StayArea final : public Component {
 public:
  void Describe(Fields& fields) override { fields("_stayDuration", _stayDuration); }
  void Init() { SetEvent(); }
  void SetEvent();
  void Show() const { GetObject().SetActive(true); }
  void Hide() const { GetObject().SetActive(false); }
  /// Has a player who is inside leave and enter again.
  void ResetStayTimeScale();

  const Ref<PlayerCharacterVM>& Player() const { return _player; }
  /// The fill, from 0 to 1.
  const ReadOnlyProperty<float>& StayTimeScale() const { return _stayTimeScale; }

  Subject<> OnStayBegin;
  Subject<> OnStayEnd;
  Subject<> OnComplete;

 private:
  void OnDisable() override { OnPlayerExit(); }
  void OnPlayerEnter(Ref<PlayerCharacterVM> player);
  void OnPlayerExit();

  float _stayDuration = 1;
  Property<float> _stayTimeScale;
  Ref<PlayerCharacterVM> _player;
  Subscription _stayTimer;
};

}  // namespace Ravelin::InGame
