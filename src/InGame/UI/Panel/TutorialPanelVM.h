/*
 * Offers the calls that show instructions, and keeps references to the elements that a tutorial
 * points at. Init is called first. The weapon cell, its model and the scroll list are then handed
 * in from outside and read back through the getters, while the other elements come from the
 * scene's fields.
 */
#pragma once

#include <memory>
#include <string>

#include "InGame/UI/Panel/BasePanelVM.h"

namespace Engine {
class Button;
class ScrollList;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

class MaskPanelVM;
class WeaponCellModel;
class WeaponCellVM;

class TutorialPanelModel final : public BasePanelModel {};

/// The tutorial's overlay: a line of instruction, the joystick hint, and what its tasks point at.
class TutorialPanelVM final : public BasePanelVM<TutorialPanelModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<TutorialPanelModel> model) override;

  // Also switches the text's frame on, so no separate call is needed to show it.
  void SetText(std::string text) const;
  void HideText() const;
  void ShowInputFrame() const { _inputFrame->SetActive(true); }
  void HideInputFrame() const { _inputFrame->SetActive(false); }
  /// Masks everything else until the button is first pressed.
  void GuideButton(Ref<Button> button, Callback<> onClickedCallBack = nullptr);

  // Cell and model belong together and replace the earlier pair. Until this is called both getters
  // return null.
  void SetWeaponCell(Ref<WeaponCellVM> cell, std::shared_ptr<WeaponCellModel> model);
  void SetScrollRect(Ref<ScrollList> scrollRect) { _scrollRect = scrollRect; }
  // May be null, because the scene is not required to have this button.
  Ref<Button> InventoryButton() const { return _inventoryButton; }
  Ref<WeaponCellVM> WeaponCell() const { return _weaponCell; }
  const std::shared_ptr<WeaponCellModel>& GetWeaponCellModel() const { return _weaponCellModel; }
  Ref<ScrollList> ScrollRect() const { return _scrollRect; }
  // Static, as it goes through the panel manager and uses nothing of this object.
  static Ref<MaskPanelVM> MaskPanel();

 private:
  // The three hooks are empty because the text, the input frame and the mask are switched by their
  // own calls.
  void OnInitialize() override {}
  void OnShow() override {}
  void OnHide() override {}

  Ref<SceneObject> _inputFrame;
  Ref<SceneObject> _tutorialTextFrame;
  Ref<Text> _topTutorialText;
  Ref<Button> _inventoryButton;
  Ref<WeaponCellVM> _weaponCell;
  std::shared_ptr<WeaponCellModel> _weaponCellModel;
  Ref<ScrollList> _scrollRect;
};

}  // namespace Ravelin::InGame
