#pragma once

#include "InGame/UI/Panel/BasePanelVM.h"

namespace Ravelin::InGame {

/// The pause panel has no state of its own.
class PausePanelModel final : public BasePanelModel {};

/// Stops the game while it is shown, and leads to the settings.
class PausePanelVM final : public BasePanelVM<PausePanelModel> {
 public:
  void Describe(Fields& fields) override;

 private:
  void SetEvent() override;
  void OnInitialize() override {}
  void OnShow() override;
  void OnHide() override;

  Ref<Button> _settingBtn;
  /// However often it is shown, it is hidden once, so it may pause only once.
  bool _holdsPause = false;
};

}  // namespace Ravelin::InGame
