#pragma once

#include <string>
#include <vector>

#include "InGame/UI/Popup/BasePopup.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

class StatusUpgradeCellBase;

/// Offers up to three boosts for the coming wave, one of which a video and a ticket buy.
class StatusUpgradeRewardPopup final : public BasePopup {
 public:
  static constexpr char kName[] = "StatusUpgradeRewardPopup";

  void Describe(Fields& fields) override;
  using BasePopup::Init;
  void Init(int upgradeId);
  void Show() override;
  void Hide() override;
  /// Once, however it closes; the base's event misses a boost that was taken.
  const Subject<>& OnClose() const { return _onClose; }

 private:
  void CreateCell(const std::string& type);
  void ShowTicketsLeft() const;

  Ref<Transform> _cellRoot;
  Ref<RectTransform> _background;
  Ref<SceneObject> _rewardLeftCountRoot;
  Ref<Text> _rewardLeftCountText;
  std::vector<Ref<StatusUpgradeCellBase>> _cells;
  Subject<> _onClose;
  bool _isHidden = false;
};

}  // namespace Ravelin::InGame
