/*
 * Presents a weapon that can be equipped or upgraded on the spot. Open creates the popup, fills it
 * by weapon ID and shows it. Init stores the weapon in _data, from which Refresh draws the stats
 * and the upgrade button. Equipping closes the popup, while an upgrade leaves it open and redraws
 * it.
 */
#include "InGame/UI/Popup/UnlockWeaponPopup.h"

#include "Common/SoundEffect.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Inventory/CurrencyUpgradeButton.h"
#include "InGame/Inventory/WeaponStatsView.h"
#include "InGame/UI/Popup/PopupManager.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

namespace {

/// Degrees in a second.
constexpr float kFlashSpeed = -30;

}  // namespace

REGISTER_COMPONENT(UnlockWeaponPopup);

void UnlockWeaponPopup::Open(int weaponId) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  const auto popup = popups ? popups->Create<UnlockWeaponPopup>("", LoadType::BuildIn) : nullptr;
  if (!popup) return;
  popup->Init(weaponId);
  popup->Show();
}

void UnlockWeaponPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_weaponIcon", _weaponIcon);
  fields.Required("_effectFlashTrn", _effectFlashTrn);
  fields.Required("_weaponNameText", _weaponNameText);
  fields.Required("_weaponDesc", _weaponDesc);
  fields.Required("_stats", _stats);
  fields.Required("_equipBtn", _equipBtn);
  fields.Required("_equipDescText", _equipDescText);
  fields.Required("_upgradeBtn", _upgradeBtn);
  fields.Required("_maxBtnObj", _maxBtnObj);
}

void UnlockWeaponPopup::Init(int weaponId) {
  BasePopup::Init();
  const WeaponDTO* weapon = WeaponService::I().GetWeaponDto(weaponId);
  // An unknown ID leaves _data empty, which Equip and Upgrade check for before they use it.
  if (!weapon) return;
  _data.emplace(*weapon);
  _weaponIcon->SetSprite(ResourceUtility::GetWeaponSprite(weapon->ImagePath));
  _weaponNameText->SetText(weapon->Name);
  _weaponDesc->SetText(weapon->Desc);
  TurnFlash();
  Refresh();
}

void UnlockWeaponPopup::SetEvent() {
  BasePopup::SetEvent();
  OnTap(_equipBtn, [this] { Equip(); });
  _upgradeBtn->OnClickButton({this, [this] { Upgrade(); }});
}

void UnlockWeaponPopup::TurnFlash() {
  EveryFrame([this] {
    // Real time keeps the flash turning while the game is paused. At 60 frames a second each step
    // is -30 / 60 = -0.5 degrees, a full turn in 12 seconds.
    const Quat turn = AngleAxis(kFlashSpeed * Time::Delta(Clock::Real), kForward);
    _effectFlashTrn->SetLocalRotation(_effectFlashTrn->LocalRotation() * turn);
  });
}

void UnlockWeaponPopup::Refresh() {
  // Needs a filled _data, and comes first because the level, price and means to pay shown below
  // are read from it.
  _data->UpdateData();
  _stats->SetInfo(*_data);
  _maxBtnObj->SetActive(_data->IsMaxLevel);
  _upgradeBtn->GetObject().SetActive(!_data->IsMaxLevel);
  _upgradeBtn->SetInfo(_data->IsUpgradeByCoin, _data->UpgradePrice(), _data->CanPayUpgrade());
}

void UnlockWeaponPopup::Equip() {
  if (!_data) return;
  // Switched off first, so that another tap can't equip again while the popup closes.
  _equipBtn->SetInteractable(false);
  _equipDescText->SetText("Equipped");
  WeaponService::I().EquipWeapon(_data->WeaponId);
  Close();
}

void UnlockWeaponPopup::Upgrade() {
  // A popup on its way out takes no more payments.
  if (IsClosing() || !_data) return;
  // The weapon gains its level after a successful payment and not otherwise.
  if (_data->PayUpgrade()) {
    WeaponService::I().UpgradeWeapon(_data->WeaponId);
    if (const auto sound = _stats->GetComponent<SoundEffect>()) sound->Play();
  }
  // Runs after a refused payment too, so the button shows the current price and whether it can be
  // paid.
  Refresh();
}

}  // namespace Ravelin::InGame
