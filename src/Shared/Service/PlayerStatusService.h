#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// The survivor's progression: levels, earned with experience, unlock weapons; upgrades, bought
/// in the inventory, raise health, recovery and speed.
class PlayerStatusService : public Singleton<PlayerStatusService> {
 public:
  void Init();

  const ReadOnlyProperty<int>& Level() const { return _level; }
  /// Gathered within the current level.
  const ReadOnlyProperty<int>& Exp() const { return _exp; }
  /// Needed for the next level; 0 at the last.
  const ReadOnlyProperty<int>& MaxExp() const { return _maxExp; }
  /// Levels up as often as the experience allows. What is left at the last level is dropped.
  void AddExp(int exp);
  bool IsMaxLevel() const;
  int GetMaxExp(int level) const;

  int UpgradeCount() const { return _status->UpgradeCount; }
  const ReadOnlyProperty<int>& UpgradeCountReactive() const { return _upgradeCount; }
  /// Adds an upgrade, which also shows on the survivor's skin. The caller takes the price.
  void Upgrade();
  void SetUpgradeCount(int count);
  bool IsMaxUpgradeCount() const;
  /// The price of the next upgrade.
  int GetUpgradeCoinCount() const;
  RowList<const CharacterStatusDTO> CharacterStatusList() const { return _statuses.Values(); }

  const ReadOnlyProperty<float>& MaxHp() const { return _maxHp; }
  /// Health regained in a second.
  const ReadOnlyProperty<float>& Recovery() const { return _recovery; }
  const ReadOnlyProperty<float>& Speed() const { return _speed; }

 private:
  void LevelUp();
  void RefreshLevel();
  void RefreshStats();
  const CharacterStatusDTO* FindCurrentStatus() const;

  SavedRow<PlayerStatusDTO> _status{DBModel::I().Player.PlayerStatus};
  const CharacterLevelDAO& _levels = DBModel::I().Game.CharacterLevel;
  const CharacterStatusDAO& _statuses = DBModel::I().Game.CharacterStatus;
  Property<int> _level;
  Property<int> _exp;
  Property<int> _maxExp;
  Property<int> _upgradeCount;
  Property<float> _maxHp;
  Property<float> _recovery;
  Property<float> _speed;
};

}  // namespace Ravelin
