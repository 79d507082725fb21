/*
 * Picks the packs whose window contains the player's position. A window must match the loop
 * exactly, and is then tested by HasBegun and HasEnded; several can be open at once.
 */
#include "Shared/Service/Shop/StageProgressPackService.h"

#include "Shared/Database/DBModel.h"

namespace Ravelin {

namespace {

// A window's waves count at its first and last stage in every field that it spans.

bool HasBegun(const ShopStageProgressPackDTO& window, int field, int stage, int wave) {
  // The start is inclusive: for a start at field 1, stage 3, wave 5, stage 3 of field 1 counts
  // from wave 5 on.
  if (field < window.UnlockStartFieldId) return false;
  if (field == window.UnlockStartFieldId && stage < window.UnlockStartStageId) return false;
  return stage != window.UnlockStartStageId || wave >= window.UnlockStartWaveId;
}

bool HasEnded(const ShopStageProgressPackDTO& window, int field, int stage, int wave) {
  if (field > window.UnlockEndFieldId) return true;
  if (field == window.UnlockEndFieldId && stage > window.UnlockEndStageId) return true;
  // The end is exclusive: with an end wave of 6, wave 5 of the end stage is still inside and wave
  // 6 is not.
  return stage == window.UnlockEndStageId && wave >= window.UnlockEndWaveId;
}

}  // namespace

std::vector<int> StageProgressPackService::GetUnlockPackIds(int loop, int fieldId, int stageId,
                                                            int waveId) const {
  std::vector<int> packIds;
  for (const auto& window : DBModel::I().Game.ShopStageProgressPack.Values()) {
    if (window.LoopId == loop && HasBegun(window, fieldId, stageId, waveId) &&
        !HasEnded(window, fieldId, stageId, waveId)) {
      packIds.push_back(window.PackId);
    }
  }
  return packIds;
}

}  // namespace Ravelin
