/*
 * Puts a cut-out over one element and moves an optional hand to it. AddMask switches the filter
 * on, fits the hole and points the hand, while RemoveMask switches off only the filter and leaves
 * the panel itself shown.
 */
#include "InGame/UI/Panel/MaskPanelVM.h"

#include "Engine/Ui/Ui.h"
#include "InGame/UI/Panel/Mask.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(MaskPanelVM);

void MaskPanelVM::Describe(Fields& fields) {
  BasePanelVM::Describe(fields);
  fields.Required("_unmask", _unmask);
  fields.Required("_maskFilter", _maskFilter);
  fields("_hand", _hand);
}

void MaskPanelVM::Init(std::shared_ptr<MaskPanelModel> model) {
  BasePanelVM::Init(std::move(model));
  // The panel is shown from the start, and the filter alone decides whether the screen is masked.
  ShowPanel();
}

void MaskPanelVM::AddMask(Ref<RectTransform> root) const {
  if (!root) return;
  _maskFilter->SetActive(true);
  _unmask->FitTo(*root);
  _unmask->Follow(root);
  PointAt(root);
}

void MaskPanelVM::PointAt(Ref<RectTransform> target) const {
  // The hand is optional in the scene, so without one the call does nothing.
  if (_hand && target) _hand->Init(target->GetObject());
}

}  // namespace Ravelin::InGame
