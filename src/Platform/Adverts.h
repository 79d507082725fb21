#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/Reactive/Observable.h"

namespace Platform {

enum class AdFormat { Banner, Rectangle, Interstitial, Rewarded };

enum class BannerPosition { BottomCenter, Centered };

enum class AdEventType {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  RevenuePaid,
  RewardReceived,
  Hidden,
};

/// Something that happened to an advert unit.
struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  double revenue = 0;  ///< In US dollars, for `RevenuePaid`.
};

/// The advert-mediation service. Its answers come on a later frame, also while the game is paused.
class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void Initialize(const std::string& sdkKey, Engine::Callback<> onInitialized) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;

  /// `format` is `Banner` or `Rectangle`. The banner stays hidden until it is shown.
  virtual void CreateBanner(AdFormat format, const std::string& unitId,
                            BannerPosition position) = 0;
  /// Does nothing for a banner that was never created.
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  /// `format` is `Interstitial` or `Rewarded`. Ends in `Loaded` or `LoadFailed`.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  /// Uses up the loaded advert. Ends in `DisplayFailed`, or goes through `Displayed`,
  /// `RevenuePaid`, `RewardReceived` (only for a video watched to its end) and `Hidden`.
  virtual void Show(const std::string& unitId) = 0;

  /// The events of all units.
  virtual Engine::Observable<AdEvent> Events() = 0;
};

}  // namespace Platform
