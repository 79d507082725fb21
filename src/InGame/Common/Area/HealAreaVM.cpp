/*
 * Heals a target in regular steps while the player stays in the circle, and charges the wallet for
 * it. A completed stay starts the timer and the end of the stay stops it; each step heals first
 * and then charges the whole coins that have come due. The charged amounts go out through
 * OnPurchase, which also drives the flying coins.
 */
#include "InGame/Common/Area/HealAreaVM.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Common/Area/StayArea.h"
#include "Shared/Service/HapticsService.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(HealAreaVM);

void HealAreaVM::Describe(Fields& fields) {
  fields.Required("_stayArea", _stayArea);
  fields.Required("_healCircle", _healCircle);
  fields("_healEffect", _healEffect);
  fields("_healPerSecond", _healPerSecond);
  fields("_coinsPerSecond", _coinsPerSecond);
  fields("_healInterval", _healInterval);
  _spending.Describe(fields);
}

void HealAreaVM::Init(std::shared_ptr<HealAreaModel> model) {
  VM::Init(std::move(model));
  // These fields overrule the model's defaults, so rates set on the model before Init are lost.
  _prop->SetHealPerSecond(_healPerSecond);
  _prop->SetCoinsPerSecond(_coinsPerSecond);
  _stayArea->SetEvent();
}

void HealAreaVM::SetEvent() {
  _stayArea->OnStayBegin.Subscribe(this, [this] { ScaleCircle(1); });
  _stayArea->OnComplete.Subscribe(this, [this] { StartHealTimer(); });
  _stayArea->OnStayEnd.Subscribe(this, [this] { StopHealTimer(); });
  _spending.Follow(*this, OnPurchase, _stayArea, nullptr);
}

void HealAreaVM::StartHealTimer() {
  // A fraction of a coin still owed from an earlier stay is dropped.
  _owed = 0;
  _healTimer.Dispose();
  _healTimer = Timer::Repeat(this, 0, _healInterval, [this] { Heal(); });
}

void HealAreaVM::StopHealTimer() {
  _healTimer.Dispose();
  ScaleCircle(0);
}

void HealAreaVM::Heal() {
  constexpr float kFullTolerance = 0.001f;
  const Ref<Attackable> target = _prop->GetAttackable();
  WalletService& wallet = WalletService::I();
  if (!target || target->IsDied().Value() || wallet.Coin().Value() < 1) return;
  // Without the tolerance, a rounding remainder could go on costing coins at full health.
  if (target->MaxHealth().Value() - target->Health().Value() < kFullTolerance) return;

  target->Heal(_healInterval * _prop->HealPerSecond());
  HapticsService::I().PlayBaseCampHeal();
  ParticleSystem::PlayOnce(_healEffect, target->GetTransform().Position());
  _owed += _prop->CoinsPerSecond() * _healInterval;
  if (_owed < 1) return;
  // Only whole coins are charged and the rest is carried over. At 10 coins a second and steps of
  // 0.25 seconds, the first step owes 2.5 and takes 2, the second owes 3 and takes 3. The wallet's
  // content is the upper limit.
  const int coins = std::min(static_cast<int>(_owed), wallet.Coin().Value());
  _owed -= static_cast<float>(coins);
  wallet.RemoveCoin(coins);
  OnPurchase.Emit(coins);
}

void HealAreaVM::ScaleCircle(float scale) const {
  constexpr float kScaleTime = 0.25f;
  // The player may leave while the circle still grows, and two tweens would then pull at the same
  // scale.
  Tween::Kill(_healCircle);
  Tween::Scale(_healCircle, scale, kScaleTime);
}

}  // namespace Ravelin::InGame
