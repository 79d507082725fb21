#pragma once

namespace Platform {

class Adverts;
class Analytics;
class Attribution;
class Device;
class Haptics;
class Notifications;
class RemoteConfig;
class ReviewPrompt;
class Storage;
class Store;
class UrlOpener;
class WallClock;
struct Settings;

/// Everything that the phone and the vendors supply. Include the header of the service you use:
/// `Platform::Get().clock.LocalSeconds()`.
struct Services {
  const Settings& settings;
  Storage& storage;
  Device& device;
  WallClock& clock;
  UrlOpener& urlOpener;
  Haptics& haptics;
  Notifications& notifications;
  ReviewPrompt& review;
  Store& store;
  Adverts& adverts;
  Analytics& analytics;
  Attribution& attribution;
  RemoteConfig& remoteConfig;
};

/// The services of the running app. Throws when no app is running.
const Services& Get();

/// Makes `Get` answer with a set of services for as long as it lives.
class Installation {
 public:
  explicit Installation(const Services& services);
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  ~Installation();

 private:
  Services _services;
};

}  // namespace Platform
