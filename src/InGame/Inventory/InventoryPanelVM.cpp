/*
 * Joins the two inventory halves around one shared character preview, whose camera texture the
 * panel draws. OnInitialize must run before Bind and SetEvent, because their subscriptions copy
 * the preview reference it creates. While the panel is shown, wallet changes refresh both halves;
 * hiding it drops those subscriptions and brings the home panel back.
 */
#include "InGame/Inventory/InventoryPanelVM.h"

#include <algorithm>

#include "Engine/Ui/Ui.h"
#include "InGame/Inventory/CharacterInventoryVM.h"
#include "InGame/Inventory/CharacterPreview.h"
#include "InGame/Inventory/WeaponInventoryVM.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "InGame/UI/WalletIndicator.h"
#include "Shared/Service/OutGame/PlayerSkinService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(InventoryPanelVM);

void InventoryPanelVM::Describe(Fields& fields) {
  BasePanelVM::Describe(fields);
  fields.Required("_characterInventory", _characterInventory);
  fields.Required("_weaponInventory", _weaponInventory);
  fields.Required("_coinIndicator", _coinIndicator);
  fields.Required("_dollarIndicator", _dollarIndicator);
  fields("_previewPrefab", _previewPrefab);
  fields.Required("_previewImage", _previewImage);
  fields.Required("_scrollRect", _scrollRect);
}

void InventoryPanelVM::OnInitialize() {
  // Each half gets the panel's own model, so the upgrade queries below work on the same data that
  // the halves draw.
  _characterInventory->Init(_prop->CharacterInventory);
  _weaponInventory->Init(_prop->WeaponInventory);

  _characterPreview = Instantiate<CharacterPreview>(_previewPrefab);
  _characterPreview->ChangeWeaponObj(WeaponService::I().CurrentWeaponType().Value());
  _previewImage->SetTexture(_characterPreview->Picture());
  _characterInventory->SetCharacterPreview(_characterPreview);
  _weaponInventory->SetCharacterPreview(_characterPreview);
  _characterPreview->Hide();
}

void InventoryPanelVM::Bind() {
  BasePanelVM::Bind();
  const WalletService& wallet = WalletService::I();
  wallet.Coin().Subscribe(this, [this](int coins) { _coinIndicator->SetAmount(coins); });
  wallet.Dollar().Subscribe(this, [this](int dollars) { _dollarIndicator->SetAmount(dollars); });
  // Subscribing delivers the current weapon at once, but OnInitialize has already put it in hand.
  // Skipping that value avoids posing a preview that is still hidden.
  WeaponService::I().CurrentWeaponType().Skip(1).Subscribe(
      _characterPreview, [preview = _characterPreview](WeaponType type) {
        preview->ChangeWeaponObj(type);
        preview->PlayPoseAnimation();
      });
}

void InventoryPanelVM::SetEvent() {
  BasePanelVM::SetEvent();
  PlayerSkinService::I().CurrentSkinLevel().Subscribe(
      _characterPreview, [preview = _characterPreview](int level) { preview->SetLevel(level); });
}

void InventoryPanelVM::OnShow() {
  PanelManager::Instance()->HidePanel(PanelType::Home);
  // Each of these calls also refreshes its half, which catches up on wallet changes made while the
  // panel was hidden.
  _characterInventory->SubscribeMonitorCurrencyChangeStream();
  _weaponInventory->SubscribeMonitorCurrencyChangeStream();
  _characterPreview->Show();
  _characterPreview->PlayPoseAnimation();
}

void InventoryPanelVM::OnHide() {
  PanelManager::Instance()->ShowPanel(PanelType::Home);
  _characterInventory->DisposeMonitorCurrencyChangeStream();
  _weaponInventory->DisposeMonitorCurrencyChangeStream();
  _characterPreview->Hide();
}

// Both bring their models up to date, as nothing else does while the panel is hidden.
bool InventoryPanelVM::CanCoinUpgradeCharacter() const {
  // Without a model there is no upgrade to offer, so this can be asked before the panel is set up.
  if (!_prop) return false;
  _prop->CharacterInventory->UpdateModel();
  return _prop->CharacterInventory->CanCoinUpgrade;
}

bool InventoryPanelVM::CanUpgradeAnyWeapon() const {
  if (!_prop) return false;
  // The search stops at the first weapon whose next step can be bought; the models after it are
  // not updated by this call.
  return std::ranges::any_of(_prop->WeaponInventory->WeaponCellModels, [](const auto& weapon) {
    weapon->UpdateModel();
    return weapon->CanBuyNextStep();
  });
}

}  // namespace Ravelin::InGame
