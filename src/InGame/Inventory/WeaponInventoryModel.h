#pragma once

#include <memory>
#include <vector>

#include "InGame/Inventory/BaseInventoryVM.h"
#include "InGame/Inventory/WeaponCellModel.h"

namespace Ravelin::InGame {

class WeaponCellVM;

/// Every weapon in the order of the list, with its cell.
class WeaponInventoryModel final : public BaseInventoryModel {
 public:
  WeaponInventoryModel();
  void AddWeaponCell(Ref<WeaponCellVM> cell, std::shared_ptr<WeaponCellModel> model);

  std::vector<const WeaponDTO*> Weapons;
  std::vector<Ref<WeaponCellVM>> WeaponCells;
  std::vector<std::shared_ptr<WeaponCellModel>> WeaponCellModels;
};

}  // namespace Ravelin::InGame
