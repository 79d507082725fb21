#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// Offers coins for a video to a player who runs short of them in a fight.
class HomeCoinRewardButton final : public Component {
 public:
  static constexpr float FadeTime = 0.3f;

  void Describe(Fields& fields) override;
  void Init();

  /// Reads the offer for the current stage and the videos watched so far.
  void Refresh();
  /// Whether the game loop allows the offer.
  void SetCanShow(bool canShow);
  void UpdateShowCondition();
  void Show();
  void Hide();

 private:
  void RequestVideo();
  void PayReward();

  Ref<Button> _button;
  Ref<Text> _coinText;
  Ref<CanvasGroup> _canvasGroup;
  int _coinAmount = 0;
  int _requiredCoinLeftAmount = 0;
  bool _canShow = false;
  bool _isShowing = false;
};

}  // namespace Ravelin::InGame
