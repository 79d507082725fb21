#pragma once

#include "InGame/UI/Popup/ResultPopUp.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Rezoz::Popup {

/// What a cleared stage pays, with and without a video.
struct StageClearPopUpData {
  StageClearPopUpData() = default;
  StageClearPopUpData(int stageId, int coins, bool isAllStageClear);

  int StageId = 0;
  int Coins = 0;
  float RewardMultiplier = 0;
  int RewardCoins = 0;
  bool IsAllStageClear = false;
};

/// Celebrates a stage and pays for it, once: the plain coins, or the multiplied ones for a video.
class StageClearPopUp final : public ResultPopUp {
 public:
  static constexpr char kName[] = "StageClearPopUp";

  StageClearPopUp();
  void Describe(Fields& fields) override;
  void Init(const StageClearPopUpData& data);

 private:
  using ResultPopUp::Init;

  void SetEvent() override;
  void OnRewardEarned() override;

  Ref<Text> _coinsText;
  Ref<Text> _rewardCoinsText;
  Ref<Text> _rewardMultiplierText;
  Ref<Text> _statusText;
  StageClearPopUpData _data;
  bool _isRewardCoinReceived = false;
};

}  // namespace Rezoz::Popup
