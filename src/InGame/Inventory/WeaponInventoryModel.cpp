/*
 * Lists the service's weapon rows by `SortOrder`, as pointers that need the rows to outlive it;
 * cells and their models are added in pairs, so one index fits both.
 */
#include "InGame/Inventory/WeaponInventoryModel.h"

#include <algorithm>

namespace Ravelin::InGame {

WeaponInventoryModel::WeaponInventoryModel() {
  for (const WeaponDTO& weapon : WeaponService::I().WeaponList()) {
    Weapons.push_back(&weapon);
  }
  std::ranges::sort(Weapons, {}, &WeaponDTO::SortOrder);
}

void WeaponInventoryModel::AddWeaponCell(Ref<WeaponCellVM> cell,
                                         std::shared_ptr<WeaponCellModel> model) {
  WeaponCells.push_back(cell);
  WeaponCellModels.push_back(std::move(model));
}

}  // namespace Ravelin::InGame
