#pragma once

#include <map>

#include "Engine/Reactive/Subject.h"
#include "Platform/Analytics.h"
#include "Platform/Sandbox/Responder.h"

namespace Platform {

class EventLog;

/// Logs design events under the service name "analytics", with the custom dimensions that are set.
/// Its remote values and A/B variant come from the settings.
class SandboxAnalytics final : public Analytics {
 public:
  SandboxAnalytics(SandboxSettings& settings, EventLog& log)
      : _script(settings.analytics), _log(log), _responder(settings) {}

  void Initialize() override;
  void SubscribeToAdRevenue(Adverts& adverts) override;

  void SendDesignEvent(const std::string& name, std::optional<double> value) override;
  void SetCustomDimension(CustomDimension dimension, const std::string& value) override;

  Engine::Observable<Engine::Unit> RemoteConfigUpdated() override { return _remoteConfigUpdated; }
  bool IsRemoteConfigReady() const override { return _isRemoteConfigReady; }
  std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const override;
  std::string AbVariantId() const override;

 private:
  SandboxSettings::AnalyticsScript& _script;
  EventLog& _log;
  std::map<CustomDimension, std::string> _dimensions;
  bool _isRemoteConfigReady = false;
  Engine::Subject<Engine::Unit> _remoteConfigUpdated;
  Responder _responder;
  Engine::Scope _scope;
};

}  // namespace Platform
