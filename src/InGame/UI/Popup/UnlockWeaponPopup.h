#pragma once

#include <optional>

#include "InGame/Inventory/WeaponLevelData.h"
#include "InGame/UI/Popup/BasePopup.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

class CurrencyUpgradeButton;
class WeaponStatsView;

using UnlockWeaponPopupData = WeaponLevelData;

/// Presents a weapon that the player has just got, and offers to equip and upgrade it.
class UnlockWeaponPopup final : public BasePopup {
 public:
  static constexpr char kName[] = "UnlockWeaponPopup";

  /// Makes, initialises and shows one.
  static void Open(int weaponId);

  void Describe(Fields& fields) override;
  using BasePopup::Init;
  void Init(int weaponId);

 private:
  void SetEvent() override;
  void TurnFlash();
  void Refresh();
  void Equip();
  void Upgrade();

  Ref<Image> _weaponIcon;
  Ref<Transform> _effectFlashTrn;
  Ref<Text> _weaponNameText;
  Ref<Text> _weaponDesc;
  Ref<WeaponStatsView> _stats;
  Ref<Button> _equipBtn;
  Ref<Text> _equipDescText;
  Ref<CurrencyUpgradeButton> _upgradeBtn;
  Ref<SceneObject> _maxBtnObj;
  std::optional<UnlockWeaponPopupData> _data;
};

}  // namespace Ravelin::InGame
