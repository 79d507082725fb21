#pragma once

#include <filesystem>
#include <vector>

#include "Platform/Notifications.h"

namespace Platform {

/// Records the scheduled notifications in "notifications.json", where they outlast the app as they
/// would on a phone. None is ever shown.
class SandboxNotifications final : public Notifications {
 public:
  explicit SandboxNotifications(const std::filesystem::path& folder);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAllScheduled() override;
  void CancelAllShown() override {}

  const std::vector<NotificationChannel>& Channels() const { return _channels; }
  const std::vector<Notification>& Scheduled() const { return _scheduled; }

 private:
  void Save() const;

  std::filesystem::path _file;
  std::vector<NotificationChannel> _channels;
  std::vector<Notification> _scheduled;
};

}  // namespace Platform
