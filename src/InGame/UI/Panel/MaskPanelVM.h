#pragma once

#include "InGame/UI/Panel/BasePanelVM.h"

namespace Engine {
class CutOutMask;
class RectTransform;
}  // namespace Engine

namespace Ravelin::InGame {

class Mask;

class MaskPanelModel final : public BasePanelModel {};

/// Darkens and blocks the whole screen but for one element, at which a hand points.
class MaskPanelVM final : public BasePanelVM<MaskPanelModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<MaskPanelModel> model) override;

  /// The hole follows `root` as it moves. Without a root nothing changes.
  void AddMask(Ref<RectTransform> root) const;
  /// Moves the hand to one part of what the hole shows.
  void PointAt(Ref<RectTransform> target) const;
  void RemoveMask() const { _maskFilter->SetActive(false); }

 private:
  void OnInitialize() override {}
  void OnShow() override {}
  void OnHide() override {}

  Ref<CutOutMask> _unmask;
  Ref<SceneObject> _maskFilter;
  Ref<Mask> _hand;
};

}  // namespace Ravelin::InGame
