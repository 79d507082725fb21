/*
 * Turns the table of base camp levels into the current level, its data and the price of the next
 * upgrade. LoadMasterData fills the table and restores the saved level; Upgrade moves one level
 * on, then saves and reports it. Both go through SetUpgradeLevel, which keeps the level inside the
 * table.
 */
#include "InGame/Common/BaseCamp/BaseCampModel.h"

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/BaseCampService.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

void BaseCampUpgradeData::Describe(Fields& fields) {
  fields("UpgradePrice", UpgradePrice);
  fields("Health", Health);
  fields("HealAmount", HealAmount);
  fields("HealPrice", HealPrice);
}

void BaseCampModel::LoadMasterData() {
  std::vector<BaseCampUpgradeData> levels;
  for (const BaseCampDTO& row : BaseCampService::I().BaseCampDataList()) {
    // The values are matched by position, so they must follow the order of the struct's fields.
    levels.push_back({row.UpgradePrice, row.Health, row.HealAmount, row.HealPrice});
  }
  // The table must be in place before the level, which is clamped to its size.
  SetUpgradeDatas(std::move(levels));
  SetUpgradeLevel(BaseCampService::I().PlayerBaseCampDto().UpgradeLevel);
}

void BaseCampModel::SetUpgradeLevel(int level) {
  // Three rows give a last level of 2, so a level of 5 becomes 2. An empty table gives 0; level 0
  // then counts as the highest and has no data.
  const int last = std::max(static_cast<int>(_upgradeDatas.size()) - 1, 0);
  _upgradeLevel.Set(std::clamp(level, 0, last));
  _isMaxUpgradeLevel.Set(level >= last);
  // The flag goes first, so that the circle takes the price below; a level that is set again asks
  // its full price again, even of a payment that is under way.
  const BaseCampUpgradeData* current = GetCurrentUpgradeData();
  _currentUpgradeData.Set(current);
  if (current && !_isMaxUpgradeLevel.Value()) SetUpgradePrice(current->UpgradePrice);
}

void BaseCampModel::Upgrade() {
  SetUpgradeLevel(_upgradeLevel.Value() + 1);
  OnUpgraded.Emit();
  // Saves the clamped level, not the one asked for.
  BaseCampService::I().SetUpgradeLevel(_upgradeLevel.Value());
  AnalyticsService::I().SendBaseUpgradeEvent(_upgradeLevel.Value(),
                                             StageProgressService::I().GetStageIdForAnalytics());
}

// The pointer leads into the table and holds only until the table is changed.
const BaseCampUpgradeData* BaseCampModel::GetCurrentUpgradeData() const {
  const auto level = static_cast<std::size_t>(_upgradeLevel.Value());
  return level < _upgradeDatas.size() ? &_upgradeDatas[level] : nullptr;
}

}  // namespace Ravelin::InGame
