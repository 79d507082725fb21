#pragma once

#include "InGame/UI/Popup/ResultPopUp.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Rezoz::Popup {

/// The stage that was lost.
struct GameOverPopUpData {
  int StageId = 0;
};

/// Offers to continue for a video, or to retry. It only reports the choice, at `OnClose`.
class GameOverPopUp final : public ResultPopUp {
 public:
  static constexpr char kName[] = "GameOverPopUp";

  GameOverPopUp();
  void Describe(Fields& fields) override;
  void Init(const GameOverPopUpData& data);
  void SetWaveText(int wave, int maxWave) const;

  /// True to continue, false to retry.
  bool IsRewardWatched() const { return _isRewardWatched; }

 private:
  using ResultPopUp::Init;

  /// For a retry the popup stays, and so keeps the game paused, until the scene is replaced.
  void OnDismissed() override { ReportClose(); }
  void OnRewardEarned() override { _isRewardWatched = true; }

  Ref<Text> _waveText;
  bool _isRewardWatched = false;
};

}  // namespace Rezoz::Popup
