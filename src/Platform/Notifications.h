#pragma once

#include <cstdint>
#include <string>

namespace Platform {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

/// A kind of notification, which the user can silence as a whole.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

/// A message that the system shows while the app is not running.
struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  int badge = 0;
  std::int64_t fireTime = 0;  ///< On the scale of `WallClock::LocalSeconds`.
};

/// The system's service for local notifications.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllShown() = 0;
};

}  // namespace Platform
