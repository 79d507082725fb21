#pragma once

#include "InGame/Inventory/WeaponInventoryModel.h"

namespace Ravelin::InGame {

/// The weapons' half of the inventory: a column with a cell for each weapon.
class WeaponInventoryVM final : public BaseInventoryVM<WeaponInventoryModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<WeaponInventoryModel> model) override;
  void Refresh() override;

 private:
  void CreateCell(const WeaponDTO& weapon);

  Ref<Transform> _weaponCellRoot;
  Template _weaponCellPrefab;
};

}  // namespace Ravelin::InGame
