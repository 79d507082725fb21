#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QM::Roulette {

class RouletteView;

/// Offers a number of coins, plain or multiplied by the roulette. Paying them is up to its host.
class RoulettePanel : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(int coinCount);
  /// Fixes the reward, and answers with its multiplier.
  int StopRoulette();
  /// Emits `OnClickCloseBtn` after so many seconds.
  void StartAutoClose(float time);

  const Subject<>& OnClickRouletteRewardBtn() const;
  const Subject<>& OnClickCloseBtn() const { return _onClickCloseBtn; }

 private:
  void SetEvent();

  Ref<RouletteView> _roulette;
  Ref<Button> _rewardBtn;
  Ref<Text> _rewardBtnText;
  Ref<Button> _closeBtn;
  Ref<Text> _closeBtnText;

  int _coinCount = 0;
  Subject<> _onClickCloseBtn;
};

}  // namespace QM::Roulette
