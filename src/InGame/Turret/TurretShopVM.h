#pragma once

#include "InGame/Turret/TurretShopModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

class PurchaseAreaVM;
class TurretVM;

/// A build spot: one circle buys its first turret, another replaces that by stronger ones.
class TurretShopVM final : public VM<TurretShopModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<TurretShopModel> model) override;
  void Show() override { GetObject().SetActive(true); }
  void Hide() override { GetObject().SetActive(false); }
  void BlockPlayer() const;
  void UnblockPlayer() const;
  void ResetUpgradeLevel() const { _prop->SetUpgradeLevel(0, /*playEffect=*/true); }
  int GetPrice() const { return _prop->Price().Value(); }
  /// The circle that takes coins now; empty at the last level.
  Ref<PurchaseAreaVM> OpenCircle() const;

 private:
  void OnStart() override;
  void Bind() override;
  void SetEvent() override;
  void OnLevelChanged();
  void OnPriceChanged() const;
  void OnUpgrade() const;
  void SwitchCircles() const;
  void ReplaceTurret();

  Ref<PurchaseAreaVM> _purchaseArea;
  Ref<PurchaseAreaVM> _upgradeArea;
  int _shopId = 0;
  /// Takes the next two in place of the master data.
  bool _shouldUseCustomParameter = false;
  int _startingUpgradeLevel = 0;
  std::vector<TurretUpgradeData> _customUpgradeDatas;
  bool _shouldInitSelf = false;
  Ref<TurretVM> _currentTurret;
};

}  // namespace Ravelin::InGame
