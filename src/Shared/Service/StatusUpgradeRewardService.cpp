/*
 * Holds the boosts of a fight and a saved stock of tickets. Init refills the stock when enough
 * hours have passed since the last refill, and RefillTicket then restarts that period. Boost rates
 * are handed out as references to properties, so holders see a boost being switched on or off.
 */
#include "Shared/Service/StatusUpgradeRewardService.h"

#include <algorithm>

#include "Engine/Core/EnumName.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

StatusUpgradeRewardService::StatusUpgradeRewardService() {
  using enum StatusUpgradeRewardType;
  // The enum names double as keys: they complete the parameter names and are compared in lookups,
  // so renaming a member breaks its link to master data. None is left out and therefore finds no
  // boost.
  for (const auto type : {CoinDropRateUp, TurretFireRateUp, TurretDamageUp, EnemyHealthReduction,
                          PlayerFireRateUp, PlayerDamageUp}) {
    _statusUpgradeRewardTypeDataList.emplace_back(std::string(EnumName(type)));
  }
}

void StatusUpgradeRewardService::Init() {
  const auto& parameters = ParameterService::I();
  _rewardTicketMaxCount = parameters.GetInt("status_upgrade_reward_max_count");
  _requiredDeactivationDurationInHour =
      parameters.GetInt("status_upgrade_reward_cooldown_required_deactivation_duration_in_hour");
  // The maximum must be read before this, or the refill would store 0 tickets.
  if (IsOverDeactivationDuration()) RefillTicket();
}

void StatusUpgradeRewardService::SetTicket(int value) {
  _tickets.Store(&Tickets::TicketCount, value);
}

void StatusUpgradeRewardService::ConsumeTicket() {
  // The count never drops below 0: 3 becomes 2, while 0 or a negative count becomes 0.
  SetTicket(HasEnoughTicket() ? GetRewardLeftCount() - 1 : 0);
}

void StatusUpgradeRewardService::RefillTicket() {
  SetTicket(_rewardTicketMaxCount);
  UpdateLastActiveTime();
}

bool StatusUpgradeRewardService::IsOverDeactivationDuration() const {
  // A date of 0 means no refill has been recorded, so a refill is due at once. ResetLastActiveTime
  // uses this to force one at the next Init.
  return _tickets->LastActiveDate == 0 ||
         QMTimeUtil::HaveHoursPassed(_tickets->LastActiveDate, _requiredDeactivationDurationInHour);
}

void StatusUpgradeRewardService::UpdateLastActiveTime() {
  _tickets.Store(&Tickets::LastActiveDate, QMTimeUtil::GetNow());
}

void StatusUpgradeRewardService::ResetLastActiveTime() {
  _tickets.Store(&Tickets::LastActiveDate, 0);
}

StatusUpgradeRewardTypeData* StatusUpgradeRewardService::GetStatusUpgradeRewardTypeData(
    StatusUpgradeRewardType type) {
  for (auto& boost : _statusUpgradeRewardTypeDataList) {
    if (boost.Type() == EnumName(type)) return &boost;
  }
  return nullptr;
}

const ReadOnlyProperty<float>& StatusUpgradeRewardService::RateOf(StatusUpgradeRewardType type) {
  const StatusUpgradeRewardTypeData* boost = GetStatusUpgradeRewardTypeData(type);
  // The fallback is a member, not a temporary, so the returned reference stays valid as long as
  // the service.
  return boost ? boost->Rate() : _neutralRate;
}

void StatusUpgradeRewardService::DeactivateAllUpgrades() {
  for (auto& boost : _statusUpgradeRewardTypeDataList)
    boost.SetIsActive(false);
}

const StatusUpgradeRewardDTO* StatusUpgradeRewardService::GetStatusUpgradeRewardData(int id) const {
  return DBModel::I().Game.StatusUpgradeReward.Find(
      [&](const auto& row) { return row.UpgradeId == id; });
}

const WaveStatusUpgradeRewardDTO* StatusUpgradeRewardService::GetWaveStatusUpgradeRewardData(
    int stage, int wave) const {
  return DBModel::I().Game.WaveStatusUpgradeReward.Find(
      [&](const auto& row) { return row.StageId == stage && row.WaveId == wave; });
}

}  // namespace Ravelin
