#pragma once

#include <memory>

#include "InGame/Tutorial/TutorialTaskBase.h"

namespace Engine {
class ScrollList;
}  // namespace Engine

namespace Ravelin::InGame {

class WeaponCellModel;
class WeaponCellVM;

/// Walks the player through the inventory to a first weapon upgrade, and pays for it if need be.
class TutorialTaskGoInventoryAndLevelUpWeapon final : public TutorialTaskBase {
 public:
  TutorialTaskType Type() const override { return TutorialTaskType::GoInventoryAndLevelUpWeapon; }

 private:
  void OnBegin() override;
  void OnEnd() override;
  void GuideToUpgrade();
  void TopUpWallet() const;

  Ref<WeaponCellVM> _weaponCell;
  std::shared_ptr<WeaponCellModel> _weaponCellModel;
  Ref<ScrollList> _scrollRect;
};

}  // namespace Ravelin::InGame
