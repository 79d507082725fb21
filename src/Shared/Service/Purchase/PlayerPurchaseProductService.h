#pragma once

#include <cstdint>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// The bought effects that last: no adverts and more coins, each for good or for a term. A new term
/// replaces a running one.
class PlayerPurchaseProductService : public Singleton<PlayerPurchaseProductService> {
 public:
  /// There is nothing to prepare; start-up treats all services alike.
  void Init() const {}

  void SetNoAds();
  void SetLimitedNoAds(std::int64_t seconds);
  bool IsNoAds() const { return IsForeverNoAds() || IsLimitedNoAds(); }
  bool IsLimitedNoAds() const;
  bool IsForeverNoAds() const { return _effects->NoAds; }

  void SetCoinDropRateUp() { _effects.Store(&PlayerPurchaseProductDTO::CoinDropRateUp, true); }
  void SetLimitedCoinDropRateUp(std::int64_t seconds);
  bool IsCoinDropRateUp() const { return _effects->CoinDropRateUp || IsLimitedCoinDropRateUp(); }
  bool IsLimitedCoinDropRateUp() const;

 private:
  SavedRow<PlayerPurchaseProductDTO> _effects{DBModel::I().Player.PlayerPurchaseProduct};
};

}  // namespace Ravelin
