/*
 * Writes analytics events to the local log and serves remote configuration from a script. Until
 * Initialize gets a successful answer, lookups give the caller's fallback and the variant is
 * empty. The ready flag is set before the update signal, so listeners can read the values at once.
 */
#include "Platform/Sandbox/SandboxAnalytics.h"

#include <fmt/format.h>

#include "Platform/Sandbox/AdRevenue.h"
#include "Platform/Sandbox/EventLog.h"

namespace Platform {
namespace {

constexpr std::string_view kService = "analytics";

}  // namespace

void SandboxAnalytics::Initialize() {
  _responder.Answer(_script.remoteConfig, [this](bool succeeded) {
    if (!succeeded) return;
    _isRemoteConfigReady = true;
    _remoteConfigUpdated.Emit();
  });
}

void SandboxAnalytics::SubscribeToAdRevenue(Adverts& adverts) {
  LogAdRevenue(_scope, adverts, _log, kService);
}

void SandboxAnalytics::SendDesignEvent(const std::string& name, std::optional<double> value) {
  std::vector<EventLog::Detail> details;
  // An absent value adds no detail, which keeps it distinct from zero.
  if (value) details.push_back({"value", *value});
  // The dimensions set so far go with each event, under a two-digit number: 1 becomes
  // "dimension01".
  for (const auto& [dimension, text] : _dimensions) {
    details.push_back({fmt::format("dimension{:02}", static_cast<int>(dimension)), text});
  }
  _log.Append(kService, name, details);
}

void SandboxAnalytics::SetCustomDimension(CustomDimension dimension, const std::string& value) {
  // Replaces an earlier value for later events. Those already logged keep the old one.
  _dimensions[dimension] = value;
}

std::string SandboxAnalytics::RemoteConfigValue(const std::string& key,
                                                const std::string& fallback) const {
  // A key that the script lacks gives the fallback even when the configuration is ready.
  return _isRemoteConfigReady && _script.values.contains(key) ? _script.values.at(key) : fallback;
}

std::string SandboxAnalytics::AbVariantId() const {
  return _isRemoteConfigReady ? _script.abVariant : "";
}

}  // namespace Platform
