#pragma once

#include <deque>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"
#include "Shared/Service/StatusUpgradeRewardTypeData.h"

namespace Ravelin {

/// The in-fight boosts, the waves that offer them, and the tickets that limit the offers.
/// It reads the boosts' rates when it is made, so it must not be used before master data is loaded.
class StatusUpgradeRewardService : public Singleton<StatusUpgradeRewardService> {
 public:
  StatusUpgradeRewardService();

  /// Refills the tickets when that is due.
  void Init();

  bool HasEnoughTicket() const { return GetRewardLeftCount() > 0; }
  int GetRewardLeftCount() const { return _tickets->TicketCount; }
  int RewardTicketMaxCount() const { return _rewardTicketMaxCount; }
  void SetTicket(int value);
  void ConsumeTicket();
  void RefillTicket();

  /// Whether a refill is due. The period counts from the last refill, not from the last play.
  bool IsOverDeactivationDuration() const;
  void UpdateLastActiveTime();
  void ResetLastActiveTime();

  std::deque<StatusUpgradeRewardTypeData>& StatusUpgradeRewardTypeDataList() {
    return _statusUpgradeRewardTypeDataList;
  }
  /// Null for None.
  StatusUpgradeRewardTypeData* GetStatusUpgradeRewardTypeData(StatusUpgradeRewardType type);
  /// The rate of a boost; a constant 1 for one that does not exist.
  const ReadOnlyProperty<float>& RateOf(StatusUpgradeRewardType type);
  void DeactivateAllUpgrades();

  /// The three boosts of an offer, or null.
  const StatusUpgradeRewardDTO* GetStatusUpgradeRewardData(int id) const;
  /// Null for a wave without an offer.
  const WaveStatusUpgradeRewardDTO* GetWaveStatusUpgradeRewardData(int stage, int wave) const;

 private:
  using Tickets = PlayerStatusUpgradeRewardTicketDTO;

  SavedRow<Tickets> _tickets{DBModel::I().Player.PlayerStatusUpgradeRewardTicket};
  std::deque<StatusUpgradeRewardTypeData> _statusUpgradeRewardTypeDataList;
  Property<float> _neutralRate{1};
  int _rewardTicketMaxCount = 0;
  int _requiredDeactivationDurationInHour = 0;
};

}  // namespace Ravelin
