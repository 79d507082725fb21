#pragma once

#include "Shared/Prelude.h"

namespace Ravelin {

/// The coins that the home screen offers for a video. The offer follows the stage and the number
/// of such videos watched so far.
class HomeCoinRewardService : public Singleton<HomeCoinRewardService> {
 public:
  int GetCoinAmount(int stageId) const;
  /// The offer shows while the wallet holds fewer coins than this.
  int GetRequiredCoinLeftAmount(int stageId) const;
};

}  // namespace Ravelin
