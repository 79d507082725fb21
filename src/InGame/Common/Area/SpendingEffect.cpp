/*
 * Throws a coin from the player to a fixed root for the payments it is told of. Follow filters and
 * thins out the payments, and Throw gives each coin an arc built from separate tweens for each
 * axis. The coin reports its landing and is then destroyed.
 */
#include "InGame/Common/Area/SpendingEffect.h"

#include "Engine/Tween/Tween.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Area/StayArea.h"

namespace Ravelin::InGame {

namespace {

constexpr float kInterval = 0.1f;
constexpr float kFlightTime = 1;

}  // namespace

void SpendingEffect::Describe(Fields& fields) {
  fields("_coinPrefab", _coinPrefab);
  fields("_spendingRoot", _spendingRoot);
}

void SpendingEffect::Follow(Component& owner, const Subject<int>& payments, Ref<StayArea> area,
                            Callback<> onLanded) const {
  // Without a prefab or a root the effect is simply off, and landings are not reported either.
  if (!_coinPrefab || !_spendingRoot) return;
  // The filter comes before the throttle, so an empty payment does not use up an interval. It also
  // ensures that there is a player whose position can be read below.
  payments.Where([area](int coins) { return coins > 0 && area->Player(); })
      .ThrottleFirst(kInterval)
      .Subscribe(owner, [this, area, onLanded] {
        Throw(area->Player()->GetTransform().Position(), onLanded);
      });
}

void SpendingEffect::Throw(Vec3 from, const Callback<>& onLanded) const {
  const Vec3 to = _spendingRoot->Position();
  const auto coin =
      Instantiate(_coinPrefab, from, Yaw(static_cast<float>(Random::Visual().Range(0, 360))));
  Transform& body = coin->GetTransform();
  // The arc rises with the distance: from height 4 to height 0 over a distance of 5, the peak is 4
  // + 2 + 5 = 11.
  const float peak = from.y + (from.y - to.y) / 2 + Distance(from, to);
  Tween::MoveX(body, to.x, kFlightTime);
  Tween::MoveZ(body, to.z, kFlightTime);
  Tween::MoveY(body, peak, kFlightTime / 2).SetEase(Ease::OutCirc);
  // The fall waits for the rise to end, and both halves together last as long as the sideways
  // flight, so the coin arrives on all axes at once.
  Tween::MoveY(body, to.y, kFlightTime / 2)
      .SetDelay(kFlightTime / 2)
      .SetEase(Ease::InCirc)
      .OnComplete([coin, onLanded] {
        onLanded();
        Destroy(coin);
      });
}

}  // namespace Ravelin::InGame
