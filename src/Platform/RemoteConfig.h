#pragma once

#include <string>

#include "Engine/Core/Callback.h"

namespace Platform {

/// The remote-configuration and event service. Callbacks hear whether a step succeeded, on a later
/// frame or never.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void CheckDependencies(Engine::Callback<bool> onDone) = 0;
  virtual void SetDefault(const std::string& key, const std::string& value) = 0;
  /// Fetches afresh, past any cache. The values take effect when they are activated.
  virtual void Fetch(Engine::Callback<bool> onDone) = 0;
  virtual void Activate(Engine::Callback<bool> onDone) = 0;
  /// The active value, else the default, else the empty text.
  virtual std::string GetString(const std::string& key) const = 0;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void RequestInstallationToken() = 0;
};

}  // namespace Platform
