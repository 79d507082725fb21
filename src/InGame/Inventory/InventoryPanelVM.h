#pragma once

#include "InGame/Inventory/InventoryPanelModel.h"
#include "InGame/UI/Panel/BasePanelVM.h"

namespace Engine {
class RawImage;
class ScrollList;
}  // namespace Engine

namespace Ravelin::InGame {

class CharacterInventoryVM;
class WalletIndicator;
class WeaponInventoryVM;

/// The screen on which the survivor and the weapons are upgraded. It takes the HUD's place.
class InventoryPanelVM final : public BasePanelVM<InventoryPanelModel> {
 public:
  void Describe(Fields& fields) override;

  // For the badge on the HUD's button.
  bool CanCoinUpgradeCharacter() const;
  bool CanUpgradeAnyWeapon() const;
  const WeaponInventoryModel& Weapons() const { return *_prop->WeaponInventory; }
  Ref<ScrollList> ScrollRect() const { return _scrollRect; }

 private:
  void OnInitialize() override;
  void Bind() override;
  void SetEvent() override;
  void OnShow() override;
  void OnHide() override;

  Ref<CharacterInventoryVM> _characterInventory;
  Ref<WeaponInventoryVM> _weaponInventory;
  Ref<WalletIndicator> _coinIndicator;
  Ref<WalletIndicator> _dollarIndicator;
  Template _previewPrefab;
  Ref<RawImage> _previewImage;
  Ref<ScrollList> _scrollRect;
  Ref<CharacterPreview> _characterPreview;
};

}  // namespace Ravelin::InGame
