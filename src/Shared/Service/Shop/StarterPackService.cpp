/*
 * Runs the starter pack's countdown from the shop's unlock time, which is the only saved state it
 * needs. Init and the opening of the shop both call StartCountDown; when the timer runs out,
 * OnCountedDown either stops or starts it again.
 */
#include "Shared/Service/Shop/StarterPackService.h"

#include "Shared/Service/ParameterService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

void StarterPackService::Init() {
  _isInitailized = true;
  _iapId = ParameterService::I().GetInt("shop_starter_pack_iap_id");
  StartCountDown();
}

std::int64_t StarterPackService::GetEndTime() const {
  // The term is converted from hours to seconds to match the unlock time: 48 hours add 172800.
  const std::chrono::hours term(ParameterService::I().GetInt("shop_starter_pack_limit_hour"));
  return PlayerService::I().ShopUnlockTime() + std::chrono::seconds(term).count();
}

bool StarterPackService::CanPurchase() const {
  // Before Init this is false, so an early StartCountDown has no effect.
  return _isInitailized && ShopService::I().CanPurchaseStarertPack() && SecondsLeft() > 0;
}

void StarterPackService::StartCountDown() {
  if (!CanPurchase()) return;
  _remainTime.Set(SecondsLeft());
  _timer.Start(
      static_cast<float>(SecondsLeft()),
      [this](float left) { _remainTime.Set(static_cast<std::int64_t>(left)); },
      [this] { OnCountedDown(); });
}

void StarterPackService::StopCountDown() {
  _remainTime.Set(0);
  _timer.Dispose();
}

std::int64_t StarterPackService::SecondsLeft() const { return GetEndTime() - QMTimeUtil::GetNow(); }

void StarterPackService::OnCountedDown() {
  // The wall clock has the last word; it may have been set back meanwhile.
  if (SecondsLeft() <= 0) return StopCountDown();
  _remainTime.Set(SecondsLeft());
  StartCountDown();
}

}  // namespace Ravelin
