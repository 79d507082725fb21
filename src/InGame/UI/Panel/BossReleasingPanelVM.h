#pragma once

#include "InGame/UI/Panel/BasePanelVM.h"

namespace Ravelin::InGame {

/// The boss's overlay has no state of its own.
class BossReleasingPanelModel final : public BasePanelModel {};

/// The warning that frames the cinematic of a boss's release. It lies outside the panel stack.
class BossReleasingPanelVM final : public BasePanelVM<BossReleasingPanelModel> {
 public:
  void Show() override;
  /// At once.
  void Hide() override { HidePanel(); }
  void PlayHideAnimation();

 private:
  void OnInitialize() override {}
  void OnShow() override {}
  void OnHide() override {}
};

}  // namespace Ravelin::InGame
