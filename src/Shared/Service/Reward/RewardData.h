#pragma once

#include <string>
#include <vector>

#include "Shared/Service/Reward/RewardType.h"

namespace Ravelin {

/// One reward, on its way from the master data to the grant and the screens.
struct RewardData {
  RewardData(std::string typeText, int id, int count);

  RewardType Type;
  std::string TypeStr;
  int Id;
  /// An amount, or a level.
  int Count;
  /// Of its icon; empty for a reward that has none.
  std::string ThumbPath;
};

/// The shop has handed these out.
struct RewardApplyMessage {
  std::vector<RewardData> Rewards;
};

}  // namespace Ravelin
