#pragma once

#include "Shared/Prelude.h"

namespace Ravelin {

/// Says when each wave asks for an interstitial. A wave without a row never does.
class WaveInterAdService : public Singleton<WaveInterAdService> {
 public:
  bool IsShowStartAd(int stageId, int waveId) const;
  bool IsShowEndAd(int stageId, int waveId) const;
  /// Seconds between interstitials while the wave runs.
  float GetWaveInterAdInterval(int stageId, int waveId) const;
};

}  // namespace Ravelin
