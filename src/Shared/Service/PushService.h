#pragma once

#include <string>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// The local notifications that invite the player back.
class PushService : public Singleton<PushService> {
 public:
  static constexpr const char* ChannelId = "pib";
  static constexpr const char* ChannelTitle = "Mint Parlor";
  static constexpr const char* ChannelDesc = "Mint Parlor";

  /// Sets the player's switch and registers the channel.
  void SetSubscribe(bool isSubscribe);
  void RegisterChannel(const std::string& channel, const std::string& title,
                       const std::string& description);

  /// Schedules every row of the master table "push", if the player's switch is on.
  void SetLocalPush();
  /// `elapsedTime` is in seconds from now.
  void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                   int elapsedTime, const std::string& channel);
  /// Cancels those that are scheduled and those already shown.
  void DeleteLocalPush();

  bool IsPushOnAppealed() const { return _info->IsPushOnAppealed; }
  void SetIsPushOnAppealed(bool isAppealed);

 private:
  SavedRow<PlayerInfoDTO> _info{DBModel::I().Player.PlayerInfo};
};

}  // namespace Ravelin
