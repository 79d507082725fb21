/*
 * Reads and writes the saved position of the player and derives running stage numbers from it.
 * Setters save at once; Init must come before any change of loop, because the cap is 0 until then.
 */
#include "Shared/Service/StageProgressService.h"

#include <algorithm>
#include <cstdint>

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/MapService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/StageService.h"
#include "Shared/Utility/Saturate.h"

namespace Ravelin {
namespace {

constexpr std::int64_t kAnalyticsIdsPerLoop = 1000;
constexpr std::int64_t kAnalyticsIdsPerField = 100;

}  // namespace

void StageProgressService::Init() {
  if (CurrentStageId() == 0) SetDefaultStage();
  _maxLoopCount = ParameterService::I().GetInt("max_loop_count");
  const auto layout = MapService::I().MapLayoutList();
  // The maximum of an empty range is undefined, so without a layout the highest field stays 0.
  if (!layout.empty()) _maxFieldId = std::ranges::max(layout, {}, &MapLayoutDTO::LayoutId).LayoutId;
}

void StageProgressService::SetStage(int stage) {
  _progress.Store(&PlayerStageProgressDTO::Stage, stage);
  AnalyticsService::I().SendTenjinClearEvent(stage);
}

void StageProgressService::SetWave(int wave) {
  _progress.Store(&PlayerStageProgressDTO::Wave, wave);
}

void StageProgressService::SetField(int field) {
  _progress.Store(&PlayerStageProgressDTO::Field, field);
}

void StageProgressService::SetLoopCount(int count) {
  // The capped count serves lookups and the raw one keeps counting: with a cap of 5, a count of 7
  // stores 5 and 7.
  _progress->LoopCount = std::max(std::min(count, _maxLoopCount), 0);
  _progress->RawLoopCount = count;
  _progress.Save();
}

void StageProgressService::AddLoopCount(int count) {
  SetLoopCount(SaturatingAdd(RawLoopCount(), count));
}

int StageProgressService::GetTotalStage() const {
  const auto layout = MapService::I().MapLayoutList();
  const auto inEarlierFields = std::ranges::count_if(layout, [this](const MapLayoutDTO& row) {
    return row.LayoutId < FieldId() && StageService::I().GetStageData(row.StageId);
  });
  // With 10 layout rows, raw loop 1, 4 known stages in earlier fields and current stage 3, this
  // gives 10 + 4 + 3 = 17.
  return Saturate(std::ssize(layout) * RawLoopCount() + inEarlierFields + CurrentStageId());
}

int StageProgressService::GetStageIdForAnalytics() const {
  return Saturate(kAnalyticsIdsPerLoop * RawLoopCount() + kAnalyticsIdsPerField * FieldId() +
                  CurrentStageId());
}

}  // namespace Ravelin
