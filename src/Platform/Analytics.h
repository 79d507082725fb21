#pragma once

#include <optional>
#include <string>

#include "Engine/Reactive/Observable.h"

namespace Platform {

class Adverts;

enum class CustomDimension { First = 1, Second = 2 };

/// The analytics service, which also has remote values and an A/B test of its own.
class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Starts the service and the fetch of its remote values.
  virtual void Initialize() = 0;
  virtual void SubscribeToAdRevenue(Adverts& adverts) = 0;

  virtual void SendDesignEvent(const std::string& name, std::optional<double> value) = 0;
  virtual void SetCustomDimension(CustomDimension dimension, const std::string& value) = 0;

  virtual Engine::Observable<Engine::Unit> RemoteConfigUpdated() = 0;
  virtual bool IsRemoteConfigReady() const = 0;
  virtual std::string RemoteConfigValue(const std::string& key,
                                        const std::string& fallback) const = 0;
  /// Empty while the player takes part in no test.
  virtual std::string AbVariantId() const = 0;
};

}  // namespace Platform
