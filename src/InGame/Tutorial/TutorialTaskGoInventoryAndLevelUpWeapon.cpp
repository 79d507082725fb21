/*
 * Guides the player in two steps, first to the inventory button and then to the upgrade button of
 * one weapon cell. Both steps make sure that the wallet can pay, and the upgrade itself completes
 * the task. OnEnd undoes the scroll lock, the text and the mask on either way out.
 */
#include "InGame/Tutorial/TutorialTaskGoInventoryAndLevelUpWeapon.h"

#include "Engine/Ui/Ui.h"
#include "InGame/Inventory/CurrencyUpgradeButton.h"
#include "InGame/Inventory/WeaponCellVM.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"
#include "InGame/UI/Panel/MaskPanelVM.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "InGame/UI/Panel/TutorialPanelVM.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

void TutorialTaskGoInventoryAndLevelUpWeapon::OnBegin() {
  TutorialTaskBase::OnBegin();
  TutorialPanelVM& panel = TutorialPanel();
  _weaponCell = panel.WeaponCell();
  _weaponCellModel = panel.GetWeaponCellModel();
  _scrollRect = panel.ScrollRect();
  // The cell is checked first, as its model is only read when there is one. Cancelling leaves the
  // lesson unsaved, so it can be given again.
  if (!_weaponCell || !_weaponCellModel->IsEnableUpgrade()) return Cancel();

  TopUpWallet();
  PanelManager::Instance()->HomePanel()->ShowInventoryButton();
  panel.GuideButton(panel.InventoryButton(), {_tokenRegistration, [this] { GuideToUpgrade(); }});
  panel.SetText("You can level up your characters and weapons from your inventory!");
}

void TutorialTaskGoInventoryAndLevelUpWeapon::GuideToUpgrade() {
  // A pay circle may have drained the gift meanwhile, and the mask leaves no other way out.
  TopUpWallet();
  _scrollRect->ScrollToStart();
  // Holds the cell in place under the mask. OnEnd lets the list scroll again.
  _scrollRect->SetVertical(false);

  const Ref<MaskPanelVM> mask = TutorialPanel().MaskPanel();
  mask->AddMask(_weaponCell->GetComponent<RectTransform>());
  mask->PointAt(_weaponCell->CurrencyUpgradeBtn()->GetComponent<RectTransform>());
  TutorialPanel().SetText("Level up your weapons!");
  // Waits for the upgrade rather than for a press of the button.
  _weaponCell->OnUpgradeAsObservable().First().Subscribe(_tokenRegistration,
                                                         [this] { Complete(); });
}

void TutorialTaskGoInventoryAndLevelUpWeapon::TopUpWallet() const {
  WalletService& wallet = WalletService::I();
  if (!_weaponCellModel->IsEnoughCoin()) {
    // Gives just the shortfall: with a cost of 100 and 30 in the wallet it adds 70.
    wallet.AddCoin(_weaponCellModel->UpgradeCoinCount - wallet.Coin().Value());
  } else if (!_weaponCellModel->IsEnoughUpgradeDollar()) {
    wallet.AddDollar(_weaponCellModel->UpgradeDollarCount - wallet.Dollar().Value());
  }
}

void TutorialTaskGoInventoryAndLevelUpWeapon::OnEnd() {
  TutorialTaskBase::OnEnd();
  // Empty when the task is cancelled before it has begun.
  if (_scrollRect) _scrollRect->SetVertical(true);
  TutorialPanel().HideText();
  TutorialPanel().MaskPanel()->RemoveMask();
}

}  // namespace Ravelin::InGame
