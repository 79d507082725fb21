#include "Playtest/Shopper.h"

#include <algorithm>

#include "Engine/Ui/Pointer/HitTest.h"
#include "Engine/Ui/UiQuery.h"
#include "Engine/Ui/Widgets/Pressable.h"
#include "Engine/Ui/Widgets/Text.h"
#include "InGame/Inventory/WeaponCellVM.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"

namespace Playtest {
namespace {

using namespace Ravelin;
using namespace Ravelin::InGame;

bool CanUpgradeWeapon() {
  const WeaponService& weapons = WeaponService::I();
  const int id = weapons.EquipWeaponId();
  const int level = weapons.GetWeaponLevel(id);
  const WeaponUpgradeDTO* row = weapons.GetWeaponUpgradeDto(id, level);
  return row && weapons.GetWeaponUpgradeDto(id, level + 1) &&
         row->Coin <= WalletService::I().Coin().Value() &&
         row->Dollar <= WalletService::I().Dollar().Value();
}

/// The gun comes first: health is bought only with a small part of the purse.
bool CanUpgradeSurvivor() {
  const PlayerStatusService& status = PlayerStatusService::I();
  return !status.IsMaxUpgradeCount() &&
         2 * status.GetUpgradeCoinCount() <= WalletService::I().Coin().Value();
}

Ref<SceneObject> FindEquippedCell() {
  const WeaponService& weapons = WeaponService::I();
  const std::string& name = weapons.GetWeaponDto(weapons.EquipWeaponId())->Name;
  for (const auto& cell : FindComponents<WeaponCellVM>()) {
    const auto texts = cell->GetObject().GetComponentsInChildren<Text>();
    if (std::ranges::any_of(texts,
                            [&](const Ref<Text>& text) { return text->GetText() == name; })) {
      return cell->GetObject();
    }
  }
  return nullptr;
}

}  // namespace

bool Shopper::Act(bool buys, bool isCalm) {
  if (TryTap("CloseAdvert") || TryTap("CloseOffer") || TryTap("Equip")) return true;
  // The notice after a purchase or a restore outlives the reload of the scene that it follows.
  if (TryTap("CancelPurchase") || TryTap("Done")) return true;
  // Between fights a chest that is free to open is taken, also since it may lie in the way.
  if (isCalm && TryTap("OpenChest")) return true;
  if (buys && Spend()) return true;
  if (TryTap("Close") || TryTap("CloseShop") || TryTap("Resume")) return true;

  // A tutorial's mask leaves one button open, and no way to the joystick.
  if (_hands.CanReachStick()) return false;
  return TryTap("Inventory") || TryTap("UpgradeWeapon");
}

bool Shopper::Spend() {
  const bool canUpgradeWeapon = CanUpgradeWeapon();
  if (!canUpgradeWeapon && !CanUpgradeSurvivor()) return false;
  const Ref<SceneObject> cell = FindEquippedCell();
  if (!cell) return TryTap("Inventory");
  return canUpgradeWeapon ? TapOrScrollTo("UpgradeWeapon", cell) : TryTap("UpgradeSurvivor");
}

bool Shopper::TryTap(std::string_view name, Ref<SceneObject> owner) {
  for (const Vec2& point : ButtonPoints()) {
    const Ref<PointerHandler> button = HitTest(point).handler;
    if (!button || button->GetObject().Name() != name) continue;
    if (owner && !button->GetObject().IsWithin(*owner)) continue;
    _hands.LetGo();
    _hands.Tap(point);
    return true;
  }
  return false;
}

bool Shopper::TapOrScrollTo(std::string_view name, Ref<SceneObject> owner) {
  constexpr int kSwipesEachWay = 10;
  constexpr float kSwipe = 0.2f;
  if (TryTap(name, owner)) {
    _swipes = 0;
    return true;
  }
  // The button may be one that asks for a video.
  if (_swipes == 2 * kSwipesEachWay) return false;
  _hands.Swipe(_swipes++ < kSwipesEachWay ? kSwipe : -kSwipe);
  return true;
}

}  // namespace Playtest
