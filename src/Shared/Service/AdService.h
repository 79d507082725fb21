#pragma once

#include "Shared/Utility/Ad/FullScreenAd.h"
#include "Shared/Utility/Ad/MAXBannerAd.h"

namespace Ravelin {

/// The game's one way to adverts. It decides when an interstitial may show, and keeps the game
/// quiet while a full-screen advert plays. Every request ends exactly once, in success or failure.
class AdService : public Singleton<AdService> {
 public:
  /// `onSdkInit` runs when the units have begun to load, just before the service counts as ready.
  void InitSdk(Callback<> onSdkInit);
  bool IsMaxInitialized() const { return _isMaxInitialized; }

  /// Does nothing before the service is ready, or when banners are switched off or bought off.
  void ShowBannerBottom();
  void HideBannerBottom() { MAXBannerAdInstance.Hide(); }
  void ShowRectangleBanner() { MAXRectangleBannerAdInstance.Show(); }
  void HideRectangleBanner() { MAXRectangleBannerAdInstance.Hide(); }

  /// The interstitial's gate. Its last test is a roll of the dice.
  bool CanShowFullScreenAd() const;
  /// Calls back after the advert, or at once when none shows.
  void ShowFullScreenAd(const Callback<>& callback = nullptr) {
    ShowFullScreenAd(callback, callback, nullptr);
  }
  void ShowFullScreenAd(Callback<> onSuccess, Callback<> onFailed, Callback<> onWillShow);

  bool IsRewardReady() const { return _isMaxInitialized && MaxRewardAdInstance.IsRewardReady(); }
  /// Succeeds only when the reward is earned.
  void ShowRewardVideoAd(Callback<> onSuccess, Callback<> onFailed, Callback<> onWillShow);

  MAXInterstitialAd MAXInterStitialAdInstance;
  MAXBannerAd MAXBannerAdInstance;
  MAXRectangleBannerAd MAXRectangleBannerAdInstance;
  MAXRewardAd MaxRewardAdInstance;

 private:
  /// Installs what both kinds of request share, and shows the advert.
  void BeginRequest(FullScreenAd& unit, Callback<> onFailed, Callback<> onWillShow);
  /// Gives the audio back and tells the requester.
  void EndRequest(Callback<> answer);
  static void StampClose();

  /// Owns the callbacks on the units, which so fall silent when their request ends.
  Scope _request;
  bool _isRequestOpen = false;
  bool _isMaxInitialized = false;
};

}  // namespace Ravelin
