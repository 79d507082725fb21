/*
 * Schedules and cancels local notifications through the platform layer. The player's switch lives
 * in PlayerService, and SetLocalPush checks it; AddSchedule does not, so a direct caller must
 * check for itself. Scheduled entries refer to their channel by id, and SetSubscribe registers the
 * default one.
 */
#include "Shared/Service/PushService.h"

#include "Platform/Notifications.h"
#include "Platform/Services.h"
#include "Platform/WallClock.h"
#include "Shared/Service/PlayerService.h"

namespace Ravelin {
namespace {

constexpr const char* kSmallIcon = "icon_small";
constexpr int kBadgeCount = 1;

}  // namespace

void PushService::SetSubscribe(bool isSubscribe) {
  PlayerService::I().SetNoti(isSubscribe);
  // Runs for both values of the switch, so turning notifications off still registers the channel.
  RegisterChannel(ChannelId, ChannelTitle, ChannelDesc);
}

void PushService::RegisterChannel(const std::string& channel, const std::string& title,
                                  const std::string& description) {
  Platform::Get().notifications.RegisterChannel({
      .id = channel,
      .name = title,
      .description = description,
      .importance = Platform::NotificationImportance::High,
  });
}

void PushService::SetLocalPush() {
  // With the switch off nothing new is scheduled, but nothing is cancelled either; that takes
  // DeleteLocalPush.
  if (!PlayerService::I().Noti()) return;
  for (const PushDTO& push : DBModel::I().Game.Push.Values()) {
    AddSchedule(push.Title, push.Desc, kBadgeCount, push.Time, ChannelId);
  }
}

void PushService::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                              int elapsedTime, const std::string& channel) {
  // The delay becomes an absolute time on the local clock: 3600 at local second 50000 fires at
  // 53600.
  Platform::Get().notifications.Schedule({
      .channel = channel,
      .title = title,
      .text = message,
      .smallIcon = kSmallIcon,
      .badge = badgeCount,
      .fireTime = Platform::Get().clock.LocalSeconds() + elapsedTime,
  });
}

void PushService::DeleteLocalPush() {
  Platform::Get().notifications.CancelAllScheduled();
  Platform::Get().notifications.CancelAllShown();
}

void PushService::SetIsPushOnAppealed(bool isAppealed) {
  _info.Store(&PlayerInfoDTO::IsPushOnAppealed, isAppealed);
}

}  // namespace Ravelin
