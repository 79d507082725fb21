/*
 * Declares the shared full-screen unit and its two kinds, which differ only in the format and type
 * they pass to the constructor.
 */
#pragma once

#include "Platform/Adverts.h"
#include "Shared/Utility/Ad/AdsType.h"
#include "Shared/Utility/Ad/QMAbstractAd.h"

namespace Ravelin {

/// A unit that keeps one full-screen advert loaded, trying again ever more slowly while that fails.
class FullScreenAd : public QMAbstractAd {
 public:
  void LoadAd(std::string adUnitId);
  // True means that the advert was requested; a failure to display is reported later through
  // OnFailed.
  bool Show() override;
  bool IsReady() const;

 protected:
  FullScreenAd(Platform::AdFormat format, AdsType type) : _format(format), _type(type) {}

 private:
  void OnEvent(Platform::AdEventType event);
  void Load() const;
  void RetryLater();

  // Also picks out which of the service's events this unit answers.
  Platform::AdFormat _format;
  AdsType _type;
  // Failed loads in a row, counted no further than 6.
  int retryAttempt = 0;
};

class MAXInterstitialAd final : public FullScreenAd {
 public:
  MAXInterstitialAd() : FullScreenAd(Platform::AdFormat::Interstitial, AdsType::Interstitial) {}
};

class MAXRewardAd final : public FullScreenAd {
 public:
  MAXRewardAd() : FullScreenAd(Platform::AdFormat::Rewarded, AdsType::Reward) {}
  bool IsRewardReady() const { return IsReady(); }
};

}  // namespace Ravelin
