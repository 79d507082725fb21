/*
 * Answers from the master data whether a wave shows an interstitial at its start or end, and how
 * far apart those in between are. Each question looks up the row for the stage and wave afresh, so
 * nothing is cached here.
 */
#include "Shared/Service/WaveInterAdService.h"

#include "Shared/Database/DBModel.h"

namespace Ravelin {
namespace {

// In seconds, a little over two and three quarter hours, so a timer set to it does not come due
// within a wave.
constexpr float kLongerThanAnyWave = 9999;

const WaveInterAdDTO* FindPlan(int stageId, int waveId) {
  return DBModel::I().Game.WaveInterAd.Find(
      [&](const auto& row) { return row.StageId == stageId && row.WaveId == waveId; });
}

}  // namespace

bool WaveInterAdService::IsShowStartAd(int stageId, int waveId) const {
  const WaveInterAdDTO* plan = FindPlan(stageId, waveId);
  return plan && plan->IsShowStart != 0;
}

bool WaveInterAdService::IsShowEndAd(int stageId, int waveId) const {
  const WaveInterAdDTO* plan = FindPlan(stageId, waveId);
  return plan && plan->IsShowEnd != 0;
}

float WaveInterAdService::GetWaveInterAdInterval(int stageId, int waveId) const {
  const WaveInterAdDTO* plan = FindPlan(stageId, waveId);
  return plan ? plan->InterAdTimer : kLongerThanAnyWave;
}

}  // namespace Ravelin
