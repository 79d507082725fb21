/*
 * Works out, shows and pays the coins for a cleared stage. The data's constructor computes the
 * multiplied sum and Init displays it beside the plain one. OnRewardEarned pays the multiplied sum
 * and sets a flag; the close handler pays the plain sum if that flag is unset.
 */
#include "InGame/UI/Popup/StageClearPopUp.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Ui/Widgets/Text.h"
#include "InGame/UI/UIEffectManager.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WalletService.h"

namespace Rezoz::Popup {

// Members are initialised in the order of their declaration, so RewardMultiplier must stay
// declared ahead of RewardCoins. In the default rounding mode halves go to the even number: 5
// coins times 2.5 is 12.5 and pays 12.
StageClearPopUpData::StageClearPopUpData(int stageId, int coins, bool isAllStageClear)
    : StageId(stageId),
      Coins(coins),
      RewardMultiplier(ParameterService::I().GetParam("clear_coin_reward_multiplier")),
      RewardCoins(static_cast<int>(std::nearbyint(RewardMultiplier * static_cast<float>(coins)))),
      IsAllStageClear(isAllStageClear) {}

REGISTER_COMPONENT(StageClearPopUp);

// Fade time and close delay keep their default of 0, so the player need not wait for the close
// button.
StageClearPopUp::StageClearPopUp()
    : ResultPopUp({.sound = "applause", .videoType = RewardVideoAdType::StageClearCoinMultiplier}) {
}

void StageClearPopUp::Describe(Fields& fields) {
  ResultPopUp::Describe(fields);
  fields.Required("_coinsText", _coinsText);
  fields.Required("_rewardCoinsText", _rewardCoinsText);
  fields.Required("_rewardMultiplierText", _rewardMultiplierText);
  fields.Required("_statusText", _statusText);
}

void StageClearPopUp::Init(const StageClearPopUpData& data) {
  ResultPopUp::Init();
  _data = data;
  _coinsText->SetText(std::to_string(data.Coins));
  _rewardCoinsText->SetText(std::to_string(data.RewardCoins));
  _rewardMultiplierText->SetText(fmt::format("x{} Bonus", std::lround(data.RewardMultiplier)));
  if (data.IsAllStageClear) _statusText->SetText("All Stage");
  ShowWorldMap(data.StageId, /*shouldAppealCurrentStage=*/true, data.IsAllStageClear);
}

void StageClearPopUp::SetEvent() {
  ResultPopUp::SetEvent();
  OnClose().Subscribe(this, [this] {
    if (!_isRewardCoinReceived) WalletService::I().AddCoin(_data.Coins);
  });
}

void StageClearPopUp::OnRewardEarned() {
  AnalyticsService::I().SendRewardCoinBoostEvent(
      StageProgressService::I().GetStageIdForAnalytics());
  if (const auto effects = InGame::UIEffectManager::Instance()) effects->PlayGetCoinAnimation();
  WalletService::I().AddCoin(_data.RewardCoins);
  // Must be set before the base calls Close, whose handler would otherwise add the plain coins as
  // well.
  _isRewardCoinReceived = true;
}

}  // namespace Rezoz::Popup
