/*
 * Keeps a full-screen advert in stock and turns the service's events into the unit's callbacks.
 * LoadAd subscribes and asks for the first advert; after that, a close or a failure leads to the
 * next load. Show marks the unit as showing until it is hidden or fails to display.
 */
#include "Shared/Utility/Ad/FullScreenAd.h"

#include "Platform/Services.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/FirebaseService.h"

namespace Ravelin {

void FullScreenAd::LoadAd(std::string adUnitId) {
  _adUnitId = std::move(adUnitId);
  // Subscribed before the first load, so its outcome is not missed.
  Platform::Get().adverts.Events().Subscribe(this, [this](const Platform::AdEvent& event) {
    if (event.format == _format) OnEvent(event.type);
  });
  Load();
}

bool FullScreenAd::IsReady() const { return Platform::Get().adverts.IsReady(_adUnitId); }

bool FullScreenAd::Show() {
  // With nothing ready, no callback runs and no event is sent.
  if (!IsReady()) return false;
  WillShow();
  AnalyticsService::I().SendShowAds(_type);
  FirebaseService::I().SendAdEvent(_type);
  Platform::Get().adverts.Show(_adUnitId);
  _isShow = true;
  return true;
}

void FullScreenAd::OnEvent(Platform::AdEventType event) {
  using enum Platform::AdEventType;
  switch (event) {
    case Loaded:
      retryAttempt = 0;
      // The callback is cleared before it runs, so it can set a new one for the next load.
      return std::exchange(OnLoaded, nullptr)();
    case LoadFailed:
      RetryLater();
      return std::exchange(OnFailedToLoad, nullptr)();
    case Displayed:
      return OnDisplayed();
    case DisplayFailed:
      _isShow = false;
      Load();
      return std::exchange(OnFailed, nullptr)();
    case RewardReceived:
      return OnVideoAdSucceeded();
    case Hidden:
      _isShow = false;
      if (_type != AdsType::Reward) {
        Load();
        return OnClosed();
      }
      // Whatever the close sets going comes before the next video is asked for.
      OnVideoAdClosed();
      return Load();
    case Clicked:
    case RevenuePaid:
      return;
  }
}

void FullScreenAd::Load() const { Platform::Get().adverts.Load(_format, _adUnitId); }

void FullScreenAd::RetryLater() {
  constexpr int kMostDoublings = 6;
  // The waits double from 2 to 4, 8 and so on, and stay at 64 from the sixth failure in a row. A
  // successful load starts them over.
  retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
  Timer::After(this, 1 << retryAttempt, [this] { Load(); });
}

}  // namespace Ravelin
