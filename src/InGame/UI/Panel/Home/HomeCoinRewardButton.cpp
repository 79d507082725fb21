/*
 * Offers a coin reward when the game loop allows it, the balance is below the stage's threshold
 * and the player is past the first stage. Refresh loads the amount and threshold, and every
 * balance change tests the conditions again. Show and Hide act only on a change of state. A
 * watched video pays out and then loads the next offer.
 */
#include "InGame/UI/Panel/Home/HomeCoinRewardButton.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Ui/Ui.h"
#include "InGame/UI/UIEffectManager.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/OutGame/HomeCoinRewardService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

namespace {

void ReportVideo() {
  const AnalyticsService& analytics = AnalyticsService::I();
  analytics.SendRewardType(RewardVideoAdType::HomeCoinReward);
  analytics.SendRewardHomeCoinEvent(StageProgressService::I().GetStageIdForAnalytics());
}

}  // namespace

REGISTER_COMPONENT(HomeCoinRewardButton);

void HomeCoinRewardButton::Describe(Fields& fields) {
  fields.Required("_button", _button);
  fields.Required("_coinText", _coinText);
  fields.Required("_canvasGroup", _canvasGroup);
}

void HomeCoinRewardButton::Init() {
  _button->OnClick().Subscribe(this, [this] { RequestVideo(); });
  Refresh();
  // Needed because Refresh leads to Hide, which does nothing while the button is not marked as
  // showing.
  GetObject().SetActive(false);
  // The first value is the current balance, which Refresh has already taken into account.
  WalletService::I().Coin().Skip(1).Subscribe(this, [this] { UpdateShowCondition(); });
}

void HomeCoinRewardButton::Refresh() {
  const int stageId = StageProgressService::I().GlobalStageId();
  _coinAmount = HomeCoinRewardService::I().GetCoinAmount(stageId);
  _requiredCoinLeftAmount = HomeCoinRewardService::I().GetRequiredCoinLeftAmount(stageId);
  _coinText->SetText(fmt::format("+{0}", _coinAmount));
  UpdateShowCondition();
}

void HomeCoinRewardButton::SetCanShow(bool canShow) {
  _canShow = canShow;
  UpdateShowCondition();
}

void HomeCoinRewardButton::UpdateShowCondition() {
  const bool isFirstStage =
      StageProgressService::I().CurrentStageId() == StageProgressService::kFirstStage;
  // The comparison is strict: with a threshold of 100, a balance of 99 qualifies and 100 does not.
  const bool isShort = WalletService::I().Coin().Value() < _requiredCoinLeftAmount;
  if (_canShow && isShort && !isFirstStage) {
    Show();
  } else {
    Hide();
  }
}

void HomeCoinRewardButton::Show() {
  // Balance changes call this repeatedly; the flag lets only the first call start the fade.
  if (std::exchange(_isShowing, true)) return;
  Tween::Kill(_canvasGroup);  // A fade-out would end by deactivating the button.
  UiTween::Fade(_canvasGroup, 1, FadeTime).From(0);
  GetObject().SetActive(true);
}

void HomeCoinRewardButton::Hide() {
  // The flag drops at once, not after the fade, so a Show during the fade-out still takes effect.
  if (!std::exchange(_isShowing, false)) return;
  Tween::Kill(_canvasGroup);
  UiTween::Fade(_canvasGroup, 0, FadeTime).BindTo(this).OnComplete([this] {
    GetObject().SetActive(false);
  });
}

void HomeCoinRewardButton::RequestVideo() {
  AdService::I().ShowRewardVideoAd({this, [this] { PayReward(); }}, nullptr, {this, ReportVideo});
}

void HomeCoinRewardButton::PayReward() {
  // The count is raised before Refresh, which reads the offer anew. The payment uses the amount
  // from the last Refresh, the same one the label shows.
  PlayerService::I().AddWatchedHomeCoinRewardAdCount();
  WalletService::I().AddCoin(_coinAmount);
  if (const auto effects = UIEffectManager::Instance()) effects->PlayGetCoinAnimation();
  Refresh();
}

}  // namespace Ravelin::InGame
