#pragma once

#include <vector>

#include "InGame/Common/Area/PurchaseAreaModel.h"

namespace Ravelin::InGame {

/// One level of a turret spot.
struct TurretUpgradeData {
  void Describe(Fields& fields) {
    fields("_turretPrefab", TurretPrefab);
    fields("_price", Price);
    fields("TurretId", TurretId);
  }

  /// Empty for the bare spot.
  Template TurretPrefab;
  /// Of the next level.
  int Price = 0;
  /// Below 0 the turret keeps the row that its template names.
  int TurretId = -1;
};

/// A turret spot's levels and the one that it has reached, which is saved by stage and spot.
class TurretShopModel : public Model {
 public:
  static constexpr int kOwnId = -1;
  static constexpr int kNoPrice = -1;

  /// A shop without rows leaves the levels as they are.
  void LoadMasterData(int shopId);
  void SetUpgradeDatas(std::vector<TurretUpgradeData> levels) { _upgradeDatas = std::move(levels); }
  /// Null without levels.
  const TurretUpgradeData* GetCurrentUpgradeData() const;

  const ReadOnlyProperty<int>& UpgradeLevel() const { return _upgradeLevel; }
  /// Clamps the level and saves it. Level 0 is never saved, so setting a spot up loses nothing.
  void SetUpgradeLevel(int level, bool playEffect);
  void Upgrade();
  bool IsMaxLevel() const { return _upgradeLevel.Value() >= LastLevel(); }
  bool ShouldPlayEffect() const { return _shouldPlayEffect; }

  /// Changes only after the level's subscribers have run; they can ask `CurrentPrice`.
  const ReadOnlyProperty<int>& Price() const { return _price; }
  int CurrentPrice() const;

  void SetShopId(int id) { _shopId = id; }
  void SetStageId(int id) { _stageId = id; }
  void SetShopSaveDataLocalId(int id) { _shopSaveDataLocalId = id; }

  const std::shared_ptr<PurchaseAreaModel> PurchaseArea = std::make_shared<PurchaseAreaModel>();
  const std::shared_ptr<PurchaseAreaModel> UpgradeArea = std::make_shared<PurchaseAreaModel>();

 private:
  int LastLevel() const { return std::max(static_cast<int>(_upgradeDatas.size()) - 1, 0); }

  std::vector<TurretUpgradeData> _upgradeDatas;
  Property<int> _upgradeLevel;
  Property<int> _price{kNoPrice};
  int _stageId = -1;
  int _shopId = -1;
  int _shopSaveDataLocalId = -1;
  bool _shouldPlayEffect = true;
};

}  // namespace Ravelin::InGame
