#pragma once

#include <string>

#include "Shared/Prelude.h"
#include "Shared/Service/Reward/RewardData.h"

namespace Ravelin {

/// The one table of grants: what each kind of reward does to the player's state.
class RewardService : public Singleton<RewardService> {
 public:
  /// A pack grants nothing itself; its contents are rewards of their own.
  void Recive(RewardType type, int id, int count) const;
  void Recive(const RewardData& reward) const { Recive(reward.Type, reward.Id, reward.Count); }
  void Recive(const std::string& type, int id, int count) const { Recive({type, id, count}); }

  static std::string GetThumbPath(RewardType type, int id);
  /// Rewards are shown by their icons, and have no names.
  static std::string GetName(RewardType /*type*/, int /*id*/) { return ""; }
  /// How long a limited reward lasts, in seconds.
  static int GetLimitedTerm();
};

}  // namespace Ravelin
