#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "InGame/Common/Area/HealAreaModel.h"
#include "InGame/Common/Area/PurchaseAreaModel.h"

namespace Ravelin::InGame {

/// One level of the base camp.
struct BaseCampUpgradeData {
  void Describe(Fields& fields);

  /// Of the next level.
  int UpgradePrice = 0;
  float Health = 0;
  /// The heal circle's health and coins in a second.
  int HealAmount = 0;
  int HealPrice = 0;
};

/// The base camp's levels, and the models of its two circles.
class BaseCampModel : public Model {
 public:
  /// Takes the levels from the master data, and goes to the saved one.
  void LoadMasterData();
  void SetUpgradeDatas(std::vector<BaseCampUpgradeData> levels) {
    _upgradeDatas = std::move(levels);
  }
  /// Clamps, and does not save.
  void SetUpgradeLevel(int level);
  /// For a level that was bought.
  void Upgrade();
  const BaseCampUpgradeData* GetCurrentUpgradeData() const;

  const ReadOnlyProperty<int>& UpgradeLevel() const { return _upgradeLevel; }
  const ReadOnlyProperty<const BaseCampUpgradeData*>& CurrentUpgradeData() const {
    return _currentUpgradeData;
  }
  const ReadOnlyProperty<bool>& IsMaxUpgradeLevel() const { return _isMaxUpgradeLevel; }
  /// Announced at every change of level, since two levels may cost the same.
  const ReadOnlyProperty<int>& UpgradePrice() const { return _upgradePrice; }
  void SetUpgradePrice(int price) { _upgradePrice.SetAndNotify(price); }

  const std::shared_ptr<HealAreaModel> HealArea = std::make_shared<HealAreaModel>();
  const std::shared_ptr<PurchaseAreaModel> PurchaseArea = std::make_shared<PurchaseAreaModel>();
  Subject<> OnUpgraded;

 private:
  std::vector<BaseCampUpgradeData> _upgradeDatas;
  Property<int> _upgradePrice{10};
  /// Until the levels are loaded.
  Property<int> _upgradeLevel{10};
  Property<const BaseCampUpgradeData*> _currentUpgradeData;
  Property<bool> _isMaxUpgradeLevel;
};

}  // namespace Ravelin::InGame
