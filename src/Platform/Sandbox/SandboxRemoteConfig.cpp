#include "Platform/Sandbox/SandboxRemoteConfig.h"

#include "Platform/Sandbox/EventLog.h"

namespace Platform {
namespace {

constexpr std::string_view kService = "remote";

}  // namespace

void SandboxRemoteConfig::CheckDependencies(Engine::Callback<bool> onDone) {
  _responder.Answer(_script.dependencies, onDone);
}

void SandboxRemoteConfig::SetDefault(const std::string& key, const std::string& value) {
  _defaults[key] = value;
}

void SandboxRemoteConfig::Fetch(Engine::Callback<bool> onDone) {
  _responder.Answer(_script.fetch, [this, onDone](bool succeeded) {
    if (succeeded) _fetched = _script.values;
    onDone(succeeded);
  });
}

void SandboxRemoteConfig::Activate(Engine::Callback<bool> onDone) {
  _responder.Answer(_script.activate, [this, onDone](bool succeeded) {
    if (succeeded) _active = _fetched;
    onDone(succeeded);
  });
}

std::string SandboxRemoteConfig::GetString(const std::string& key) const {
  if (_active.contains(key)) return _active.at(key);
  return _defaults.contains(key) ? _defaults.at(key) : "";
}

void SandboxRemoteConfig::LogEvent(const std::string& name) { _log.Append(kService, name); }

void SandboxRemoteConfig::SetUserProperty(const std::string& name, const std::string& value) {
  _log.Append(kService, "user_property", {{"property", name}, {"value", value}});
}

void SandboxRemoteConfig::RequestInstallationToken() { _log.Append(kService, "token_request"); }

}  // namespace Platform
