/*
 * Builds a cell for each listed weapon that has upgrade rows, and passes a refresh on to all of
 * them. Each cell's upgrade signal plays the effect on the character preview.
 */
#include "InGame/Inventory/WeaponInventoryVM.h"

#include "InGame/Inventory/CharacterPreview.h"
#include "InGame/Inventory/WeaponCellVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WeaponInventoryVM);

void WeaponInventoryVM::Describe(Fields& fields) {
  fields.Required("_weaponCellRoot", _weaponCellRoot);
  fields("_weaponCellPrefab", _weaponCellPrefab);
}

void WeaponInventoryVM::Init(std::shared_ptr<WeaponInventoryModel> model) {
  BaseInventoryVM::Init(std::move(model));
  for (const WeaponDTO* weapon : _prop->Weapons) {
    CreateCell(*weapon);
  }
}

void WeaponInventoryVM::CreateCell(const WeaponDTO& weapon) {
  const auto model = std::make_shared<WeaponCellModel>(weapon);
  // A weapon without upgrade rows has no stats to show and gets no cell, so indices in
  // `WeaponCells` need not match those in `Weapons`.
  if (model->WeaponUpgrades.empty()) return;
  const auto cell = Instantiate<WeaponCellVM>(_weaponCellPrefab, _weaponCellRoot);
  if (!cell) return;

  cell->GetObject().SetName(weapon.Type + "Cell");
  cell->Init(model);
  cell->OnUpgradeAsObservable().Subscribe(this, [this] { _characterPreview->PlayUpgradeEffect(); });
  _prop->AddWeaponCell(cell, model);
  // A hidden weapon's cell is still listed, and `Refresh` reaches it too.
  cell->GetObject().SetActive(weapon.IsVisible > 0);
}

void WeaponInventoryVM::Refresh() {
  for (const Ref<WeaponCellVM>& cell : _prop->WeaponCells) {
    cell->Refresh();
  }
}

}  // namespace Ravelin::InGame
