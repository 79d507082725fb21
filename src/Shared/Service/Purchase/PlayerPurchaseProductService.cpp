/*
 * Stores bought effects as a flag and, for a term, an end time. Nothing here clears a flag when
 * its term runs out: the queries compare the end with the clock on each call.
 */
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"

#include "Shared/Service/AdService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

void PlayerPurchaseProductService::SetNoAds() {
  _effects.Store(&PlayerPurchaseProductDTO::NoAds, true);
  AdService::I().HideBannerBottom();
}

void PlayerPurchaseProductService::SetLimitedNoAds(std::int64_t seconds) {
  _effects->IsLimitedNoAds = true;
  // At time 1000, 600 seconds give an end of 1600: 1599 still counts and 1600 does not.
  _effects->LimitedNoAdsEndTime = QMTimeUtil::GetNow() + seconds;
  _effects.Save();
}

bool PlayerPurchaseProductService::IsLimitedNoAds() const {
  return _effects->IsLimitedNoAds && QMTimeUtil::GetNow() < _effects->LimitedNoAdsEndTime;
}

void PlayerPurchaseProductService::SetLimitedCoinDropRateUp(std::int64_t seconds) {
  _effects->IsLimitedCoinDropRateUp = true;
  _effects->LimitedCoinDropRateUpEndTime = QMTimeUtil::GetNow() + seconds;
  _effects.Save();
}

bool PlayerPurchaseProductService::IsLimitedCoinDropRateUp() const {
  return _effects->IsLimitedCoinDropRateUp &&
         QMTimeUtil::GetNow() < _effects->LimitedCoinDropRateUpEndTime;
}

}  // namespace Ravelin
