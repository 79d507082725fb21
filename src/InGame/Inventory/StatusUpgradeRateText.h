#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// By how many percent `next` exceeds `current`; 0 when there is nothing to compare with.
inline float UpgradeRate(float current, float next) {
  return current == 0 ? 0 : (next / current - 1) * 100;
}

/// Shows what the next upgrade adds to a stat, or takes from it.
class StatusUpgradeRateText final : public Component {
 public:
  static constexpr Color StatusUpgradeColor{0.145f, 1, 0, 1};
  static constexpr Color StatusDowngradeColor{1, 0, 0, 1};

  void Describe(Fields& fields) override;
  /// `rate` is in percent.
  void SetInfo(float rate) const;
  /// Shows the rate while there is a next upgrade, and hides the label otherwise.
  void Refresh(bool hasNext, float rate) const;

 private:
  Ref<Text> _rateText;
  Ref<SceneObject> _upgradeIcon;
  Ref<SceneObject> _downGradeIcon;
};

}  // namespace Ravelin::InGame
