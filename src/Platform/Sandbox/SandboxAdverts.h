#pragma once

#include <map>
#include <optional>

#include "Engine/Reactive/Subject.h"
#include "Platform/Adverts.h"
#include "Platform/Sandbox/Responder.h"

namespace Platform {

/// Plays sample adverts. A full-screen one holds game time still, as a phone suspends a game under
/// an advert, and closes by itself when its countdown ends. `SampleAdvertScreen` shows them.
class SandboxAdverts final : public Adverts {
 public:
  /// The full-screen advert that is on.
  struct Playback {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double seconds = 0;
    double secondsLeft = 0;
  };

  explicit SandboxAdverts(SandboxSettings& settings)
      : _script(settings.adverts), _responder(settings) {}

  void Initialize(const std::string& sdkKey, Engine::Callback<> onInitialized) override;
  void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
  void CreateBanner(AdFormat format, const std::string& unitId, BannerPosition position) override;
  void ShowBanner(const std::string& unitId) override { SetBannerShown(unitId, true); }
  void HideBanner(const std::string& unitId) override { SetBannerShown(unitId, false); }
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override;
  void Show(const std::string& unitId) override;
  Engine::Observable<AdEvent> Events() override { return _events; }

  bool HasUserConsent() const { return _hasUserConsent; }
  bool IsBannerShown(AdFormat format = AdFormat::Banner) const;
  const std::optional<Playback>& Playing() const { return _playing; }
  /// Ends the full-screen advert at once, with no reward.
  void CloseEarly();

 private:
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    bool isLoaded = false;
    bool isBannerShown = false;
  };

  void SetBannerShown(const std::string& unitId, bool isShown);
  void Play(const std::string& unitId);
  void CountDown();
  void Close(bool isRewarded);
  void Report(AdEventType type, const std::string& unitId, double revenue = 0);

  SandboxSettings::AdvertScript& _script;
  bool _hasUserConsent = false;
  std::map<std::string, Unit> _units;
  std::optional<Playback> _playing;
  Engine::Subject<AdEvent> _events;
  Responder _responder;
  Engine::Scope _playbackScope;
};

}  // namespace Platform
