#pragma once

#include <cstdint>

#include "Shared/Prelude.h"
#include "Shared/Timer/CountDownTimer.h"

namespace Ravelin {

/// The starter pack, on offer for some hours from the opening of the shop.
class StarterPackService : public Singleton<StarterPackService> {
 public:
  void Init();

  int IapId() const { return _iapId; }
  std::int64_t GetEndTime() const;
  bool CanPurchase() const;

  /// In seconds; it ticks on real time.
  const ReadOnlyProperty<std::int64_t>& RemainTime() const { return _remainTime; }
  /// Does nothing unless the pack is on offer.
  void StartCountDown();
  void StopCountDown();

 private:
  std::int64_t SecondsLeft() const;
  void OnCountedDown();

  Property<std::int64_t> _remainTime;
  CountDownTimer _timer;
  int _iapId = 0;
  bool _isInitailized = false;
};

}  // namespace Ravelin
