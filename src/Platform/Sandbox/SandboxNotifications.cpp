#include "Platform/Sandbox/SandboxNotifications.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Platform {

using Json = nlohmann::json;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, channel, title, text, smallIcon, badge, fireTime)

SandboxNotifications::SandboxNotifications(const std::filesystem::path& folder)
    : _file(folder / "notifications.json") {
  try {
    _scheduled = Json::parse(std::ifstream(_file)).get<std::vector<Notification>>();
  } catch (const Json::exception&) {
    _scheduled.clear();  // A missing or damaged record is an empty one.
  }
}

void SandboxNotifications::RegisterChannel(const NotificationChannel& channel) {
  std::erase_if(_channels, [&](const auto& known) { return known.id == channel.id; });
  _channels.push_back(channel);
}

void SandboxNotifications::Schedule(const Notification& notification) {
  _scheduled.push_back(notification);
  Save();
}

void SandboxNotifications::CancelAllScheduled() {
  _scheduled.clear();
  Save();
}

void SandboxNotifications::Save() const {
  constexpr int kIndent = 2;
  std::ofstream(_file) << Json(_scheduled).dump(kIndent, ' ', false, Json::error_handler_t::replace)
                       << '\n';
}

}  // namespace Platform
