#pragma once

#include <map>

#include "Platform/RemoteConfig.h"
#include "Platform/Sandbox/Responder.h"

namespace Platform {

class EventLog;

/// Fetches its remote values from the settings, and logs events under the service name "remote".
class SandboxRemoteConfig final : public RemoteConfig {
 public:
  SandboxRemoteConfig(SandboxSettings& settings, EventLog& log)
      : _script(settings.remoteConfig), _log(log), _responder(settings) {}

  void CheckDependencies(Engine::Callback<bool> onDone) override;
  void SetDefault(const std::string& key, const std::string& value) override;
  void Fetch(Engine::Callback<bool> onDone) override;
  void Activate(Engine::Callback<bool> onDone) override;
  std::string GetString(const std::string& key) const override;

  void LogEvent(const std::string& name) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void RequestInstallationToken() override;

 private:
  using Values = std::map<std::string, std::string>;

  SandboxSettings::RemoteConfigScript& _script;
  EventLog& _log;
  Values _defaults;
  Values _fetched;
  Values _active;
  Responder _responder;
};

}  // namespace Platform
