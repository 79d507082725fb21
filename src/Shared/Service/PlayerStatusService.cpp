/*
 * Keeps the saved level, experience and upgrade count in step with the properties that others
 * observe. A change goes to the saved row first, and the Refresh methods then publish from that
 * row and the master tables. Init must run before AddExp, because the level test and the
 * experience limit read the published properties and not the row.
 */
#include "Shared/Service/PlayerStatusService.h"

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/OutGame/PlayerSkinService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WeaponService.h"
#include "Shared/Utility/Saturate.h"

namespace Ravelin {

void PlayerStatusService::Init() {
  if (_status->Level == 0) _status.Store(&PlayerStatusDTO::Level, 1);
  RefreshLevel();
  RefreshStats();
}

// With 30 held, 250 added and a limit of 100, the sum is 280, so 180 carries over to the next
// level, whose limit is then tested in turn. LevelUp must run within the loop, as it zeroes the
// saved experience and publishes the new limit.
void PlayerStatusService::AddExp(int exp) {
  while (!IsMaxLevel()) {
    const int gathered = SaturatingAdd(_status->Exp, exp);
    if (gathered < _maxExp.Value()) {
      _status.Store(&PlayerStatusDTO::Exp, gathered);
      _exp.Set(gathered);
      return;
    }
    exp = SaturatingAdd(gathered, -std::int64_t{_maxExp.Value()});
    LevelUp();
  }
}

bool PlayerStatusService::IsMaxLevel() const {
  // Levels count from 1, so with 10 rows level 10 is the last.
  return _level.Value() >= std::ssize(_levels.Values());
}

int PlayerStatusService::GetMaxExp(int level) const {
  // This tests the published level and not the argument, so RefreshLevel has to set the level
  // before it asks for the limit.
  if (IsMaxLevel()) return 0;
  const auto* found = _levels.Find([&](const auto& row) { return row.Level == level; });
  return found ? found->Exp : 0;
}

void PlayerStatusService::Upgrade() {
  SetUpgradeCount(SaturatingAdd(UpgradeCount(), 1));
  PlayerSkinService::I().UpgradeSkin(PlayerSkinService::kSurvivorSkinId);
}

void PlayerStatusService::SetUpgradeCount(int count) {
  _status->UpgradeCount = count;
  _upgradeCount.Set(count);
  _status.Save();
  RefreshStats();
  AnalyticsService::I().SendCharacterUpgradeEvent(
      count, StageProgressService::I().GetStageIdForAnalytics());
}

bool PlayerStatusService::IsMaxUpgradeCount() const {
  // One row stands for zero upgrades, so 11 rows allow 10. The signed size keeps an empty table
  // from wrapping round: it gives -1, which counts as the maximum.
  return UpgradeCount() >= std::ssize(_statuses.Values()) - 1;
}

int PlayerStatusService::GetUpgradeCoinCount() const {
  const CharacterStatusDTO* status = FindCurrentStatus();
  return status ? status->Coin : 0;
}

void PlayerStatusService::LevelUp() {
  ++_status->Level;
  _status->Exp = 0;
  _status.Save();
  RefreshLevel();
  RefreshStats();
  WeaponService::I().ResetAllAdContinuousUpgradeCount();
  WeaponService::I().CheckUnlockWeaponByLevelUp(_status->Level);
}

void PlayerStatusService::RefreshLevel() {
  _level.Set(_status->Level);
  _exp.Set(_status->Exp);
  _maxExp.Set(GetMaxExp(_status->Level));
}

void PlayerStatusService::RefreshStats() {
  _upgradeCount.Set(UpgradeCount());
  const CharacterStatusDTO* status = FindCurrentStatus();
  // A count without a row falls back on the table's current value. Without that too, the stats
  // keep what they last had.
  if (!status) status = _statuses.Value();
  if (!status) return;
  _maxHp.Set(status->MaxHp);
  _recovery.Set(status->Recovery);
  _speed.Set(status->Speed);
}

const CharacterStatusDTO* PlayerStatusService::FindCurrentStatus() const {
  return _statuses.Find([&](const auto& row) { return row.UpgradeCount == UpgradeCount(); });
}

}  // namespace Ravelin
