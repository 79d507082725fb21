#pragma once

#include "Shared/Utility/Ad/FullScreenAd.h"
#include "Shared/Utility/Ad/MAXBannerAd.h"

namespace Ravelin {

/// The game's one way to adverts. It decides when an interstitial may show, and keeps the game
/// quiet while a full-screen advert plays. A request that shows ends exactly once, in success or
/// failure, however late it begins. One that is slow to begin no longer holds back the next request
/// after a while, and a video that never begins gives the audio back and answers nothing.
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
  /// The latest request of one unit.
  struct Request {
    /// Owns the callbacks on the unit, which so fall silent when the request ends. While it waits
    /// to be displayed they stay, however long that takes, until the unit's next request.
    Scope callbacks;
    /// Shown, and neither closed nor failed.
    bool isOpen = false;
    bool hasDisplayed = false;
    /// Not displayed in time.
    bool isLate = false;
  };

  /// Whether an advert is on screen or about to be, so that no other may be asked for.
  bool IsBusy() const;
  /// Drops what the unit's previous request had installed.
  static Request& Renew(Request& request);
  /// Installs what both kinds of request share, and shows the advert.
  void BeginRequest(FullScreenAd& unit, Request& request, Callback<> onFailed,
                    Callback<> onWillShow);
  /// Gives the audio back, unless another advert holds it, and tells the requester.
  void EndRequest(Request& request, Callback<> answer);
  static void StampClose();

  Request _interstitialRequest;
  Request _videoRequest;
  bool _isMaxInitialized = false;
};

}  // namespace Ravelin
