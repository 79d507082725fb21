#pragma once

#include <string>

#include "Shared/Service/StatusUpgradeRewardTypeData.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// One boost on offer, which a video switches on.
class StatusUpgradeCellBase final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();
  void SetRate(float value) const;
  /// From now on a tap starts no video.
  void Withdraw() { _isWithdrawn = true; }
  const Subject<>& OnActivated() const { return _onActivated; }

 private:
  /// Stands for the boost's number in the two formats: one decimal at most, and nothing for 0.
  static constexpr std::string_view kNumberField = "{0:###.#}";

  static std::string Format(std::string format, float number);
  void ShowReward();
  void OnActivate();

  Ref<Text> _titleText;
  Ref<Text> _rateText;
  Ref<Button> _button;
  bool _isPercentage = false;
  std::string _titleTextFormat{kNumberField};
  std::string _rateTextFormat{kNumberField};
  StatusUpgradeRewardType _type = StatusUpgradeRewardType::None;
  StatusUpgradeRewardTypeData* _data = nullptr;
  Subject<> _onActivated;
  bool _isActivated = false;
  bool _isWithdrawn = false;
};

}  // namespace Ravelin::InGame
