/*
 * Runs a build spot where the level in the model decides which turret stands there and which of
 * two circles takes payment. A purchase in either circle reaches OnUpgrade, which raises the
 * level; the level's subscription then switches the circles, replaces the turret and sets the
 * price again. Init has to fill the model before it passes it to the base class, since the
 * parameter is empty after that.
 */
#include "InGame/Turret/TurretShopVM.h"

#include "Common/Messages.h"
#include "InGame/Common/Area/PurchaseAreaVM.h"
#include "InGame/Turret/TurretVM.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TurretShopVM);

void TurretShopVM::Describe(Fields& fields) {
  fields.Required("_purchaseArea", _purchaseArea);
  fields.Required("_upgradeArea", _upgradeArea);
  fields("_shopId", _shopId);
  fields("_shouldUseCustomParameter", _shouldUseCustomParameter);
  fields("_startingUpgradeLevel", _startingUpgradeLevel);
  fields("_customUpgradeDatas", _customUpgradeDatas);
  fields("_shouldInitSelf", _shouldInitSelf);
}

void TurretShopVM::OnStart() {
  // Stands back when a model was handed over before the start, so that a blank one does not
  // replace it.
  if (_shouldInitSelf && !_prop) Init(std::make_shared<TurretShopModel>());
}

void TurretShopVM::Init(std::shared_ptr<TurretShopModel> model) {
  _purchaseArea->Init(model->PurchaseArea);
  _upgradeArea->Init(model->UpgradeArea);
  if (_shouldUseCustomParameter) {
    model->SetUpgradeDatas(_customUpgradeDatas);
    model->SetUpgradeLevel(_startingUpgradeLevel, /*playEffect=*/true);
  } else {
    model->LoadMasterData(_shopId);
    model->SetUpgradeLevel(0, /*playEffect=*/true);
  }
  VM::Init(std::move(model));
}

void TurretShopVM::Bind() {
  _prop->UpgradeLevel().Subscribe(this, [this] { OnLevelChanged(); });
  _prop->Price().Subscribe(this, [this] { OnPriceChanged(); });
}

void TurretShopVM::SetEvent() {
  _prop->PurchaseArea->OnPurchase.Subscribe(this, [this] { OnUpgrade(); });
  _prop->UpgradeArea->OnPurchase.Subscribe(this, [this] { OnUpgrade(); });
}

void TurretShopVM::OnLevelChanged() {
  SwitchCircles();
  ReplaceTurret();
  // The circle that was paid stands at 0, even when the next level costs the same.
  OnPriceChanged();
}

void TurretShopVM::OnPriceChanged() const {
  // Asked for twice, as the first circle buys a free level at once.
  _prop->PurchaseArea->SetPrice(_prop->CurrentPrice());
  _prop->UpgradeArea->SetPrice(_prop->CurrentPrice());
}

void TurretShopVM::OnUpgrade() const {
  // At the last level a payment changes nothing, and neither the sound nor the message goes out.
  if (_prop->IsMaxLevel()) return;
  _prop->Upgrade();
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("installation");
  // Sent for upgrades as well as for a first turret, and after the level has been raised. The
  // build lesson of the tutorial waits for it.
  Bus::Publish(OnBuildTurretMessage{});
}

Ref<PurchaseAreaVM> TurretShopVM::OpenCircle() const {
  if (_prop->IsMaxLevel()) return nullptr;
  return _prop->UpgradeLevel().Value() == 0 ? _purchaseArea : _upgradeArea;
}

void TurretShopVM::SwitchCircles() const {
  const Ref<PurchaseAreaVM> open = OpenCircle();
  for (const Ref<PurchaseAreaVM>& circle : {_purchaseArea, _upgradeArea}) {
    // At level 0 only the purchase circle shows, and from level 1 only the upgrade circle. At the
    // last level the open circle is null, which matches neither, so both hide.
    circle == open ? circle->Show() : circle->Hide();
  }
  // The upgrade circle stays open from one level to the next, so its progress has to begin again
  // for each payment.
  if (open == _upgradeArea) _upgradeArea->ResetStayProgress();
}

void TurretShopVM::ReplaceTurret() {
  if (_currentTurret) Destroy(_currentTurret->GetObject());
  _currentTurret = nullptr;
  const TurretUpgradeData* level = _prop->GetCurrentUpgradeData();
  // The old turret is gone by now, so a level without data or without a turret prefab leaves the
  // spot empty.
  if (!level || !level->TurretPrefab.GetComponent<TurretVM>()) return;

  Transform& spot = GetTransform();
  _currentTurret =
      Instantiate<TurretVM>(level->TurretPrefab, spot.Position(), spot.Rotation(), spot);
  const auto turret = std::make_shared<TurretModel>();
  _currentTurret->Init(turret);
  if (_prop->ShouldPlayEffect()) {
    const bool isFirst = _prop->UpgradeLevel().Value() == 1;
    isFirst ? _currentTurret->PlayDeployAnimation() : _currentTurret->PlayUpgradeAnimation();
  }
  // TurretVM::Init has already loaded the prefab's own id. An id of 0 or more is loaded after it,
  // and a negative one leaves it alone.
  if (level->TurretId >= 0) turret->LoadMasterData(level->TurretId);
}

void TurretShopVM::BlockPlayer() const {
  _purchaseArea->BlockPlayer();
  _upgradeArea->BlockPlayer();
}

void TurretShopVM::UnblockPlayer() const {
  _purchaseArea->UnblockPlayer();
  _upgradeArea->UnblockPlayer();
}

}  // namespace Ravelin::InGame
