#pragma once

#include "InGame/UI/Panel/BasePanelModel.h"

namespace Ravelin::InGame {

/// The level and experience that the HUD shows, and whether the shop has something to claim.
class HomePanelModel final : public BasePanelModel {
 public:
  HomePanelModel() { UpdateShopNotiEnable(); }

  int Level() const { return _level; }
  int Exp() const { return _exp; }
  int MaxExp() const { return _maxExp; }
  void SetLevel(int level) { _level = level; }
  void SetExp(int exp) { _exp = exp; }
  void SetMaxExp(int maxExp) { _maxExp = maxExp; }
  /// Full at the last level, where nothing more is needed.
  float ExpRate() const { return _maxExp > 0 ? static_cast<float>(_exp) / _maxExp : 1; }

  const ReadOnlyProperty<bool>& ShopNotiEnable() const { return _shopNotiEnable; }
  /// The badge is lit while a video reward is left today.
  void UpdateShopNotiEnable();

 private:
  int _level = 0;
  int _exp = 0;
  int _maxExp = 0;
  Property<bool> _shopNotiEnable;
};

}  // namespace Ravelin::InGame
