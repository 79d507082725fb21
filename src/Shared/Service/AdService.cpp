#include "Shared/Service/AdService.h"

#include "Engine/Audio/Audio.h"
#include "Platform/Services.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/SavedRow.h"
#include "Shared/Utility/Global/GlobalParameter.h"
#include "Shared/Utility/Global/GlobalSdkId.h"
#include "Shared/Utility/QMAudioManager.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

namespace {

SavedRow<PlayerInfoDTO> PlayerInfo() { return SavedRow(DBModel::I().Player.PlayerInfo); }

void SetAudible(bool isAudible) {
  // The game may set its volumes again while an advert plays.
  Audio::I().SetMute(!isAudible);
  const Ref<QMAudioManager> audio = QMAudioManager::Instance();
  if (!audio) return;
  audio->SetBgmVolume(isAudible ? GlobalParameter::BgmVolume : 0);
  audio->SetSEVolume(isAudible ? GlobalParameter::SeVolume : 0);
}

/// Whether fewer seconds than a parameter gives have passed since a moment; 0 is never.
bool IsWithin(std::int64_t since, std::string_view parameter) {
  return since > 0 && QMTimeUtil::GetNow() < since + ParameterService::I().GetInt(parameter);
}

}  // namespace

void AdService::InitSdk(Callback<> onSdkInit) {
  const auto onInitialized = [this, onSdkInit] {
    Platform::Get().adverts.SetHasUserConsent(PlayerService::I().IsShareMyData());
    MAXBannerAdInstance.LoadAd(GlobalSdkId::Banner(), Platform::BannerPosition::BottomCenter);
    MAXInterStitialAdInstance.LoadAd(GlobalSdkId::Interstitial());
    MaxRewardAdInstance.LoadAd(GlobalSdkId::Rewarded());
    onSdkInit();
    _isMaxInitialized = true;
  };
  Platform::Get().adverts.Initialize(GlobalSdkId::SdkKey(), {this, onInitialized});
}

void AdService::ShowBannerBottom() {
  if (!_isMaxInitialized || !ParameterService::I().GetBool("is_enable_banner")) return;
  if (!PlayerPurchaseProductService::I().IsNoAds()) MAXBannerAdInstance.Show();
}

bool AdService::CanShowFullScreenAd() const {
  if (IsWithin(PlayerInfo()->GameStartedAt, "fullscreen_ad_show_game_start_time")) return false;
  if (PlayerPurchaseProductService::I().IsNoAds()) return false;
  if (IsWithin(PlayerInfo()->LastFullScreenAdWatchedAt, "fullscreen_ad_interval")) return false;
  const float roll = static_cast<float>(Random::Game().Range(1, 100)) / 100;
  return roll <= ParameterService::I().GetParam("fullscreen_ad_rate");
}

void AdService::ShowFullScreenAd(Callback<> onSuccess, Callback<> onFailed, Callback<> onWillShow) {
  if (_isRequestOpen || !CanShowFullScreenAd()) return onFailed();
  MAXInterStitialAdInstance.OnClosed = {_request, [this, onSuccess] {
                                          StampClose();
                                          EndRequest(onSuccess);
                                        }};
  BeginRequest(MAXInterStitialAdInstance, std::move(onFailed), std::move(onWillShow));
}

void AdService::ShowRewardVideoAd(Callback<> onSuccess, Callback<> onFailed,
                                  Callback<> onWillShow) {
  if (_isRequestOpen || !_isMaxInitialized) return onFailed();
  const auto isRewarded = std::make_shared<bool>(false);
  const auto onReward = [isRewarded, onSuccess] {
    if (!std::exchange(*isRewarded, true)) onSuccess();
    SetAudible(true);
  };
  const auto onClose = [this, isRewarded, onFailed] {
    StampClose();
    EndRequest(*isRewarded ? nullptr : onFailed);
  };
  MaxRewardAdInstance.OnVideoAdSucceeded = {_request, onReward};
  MaxRewardAdInstance.OnVideoAdClosed = {_request, onClose};
  BeginRequest(MaxRewardAdInstance, std::move(onFailed), std::move(onWillShow));
}

void AdService::BeginRequest(FullScreenAd& unit, Callback<> onFailed, Callback<> onWillShow) {
  const auto fail = [this, onFailed] { EndRequest(onFailed); };
  // On real time, as most requests come from under the pause.
  const float patience = ParameterService::I().GetParam("reward_video_ad_result_timeout");
  Subscription timeout =
      patience > 0 ? Timer::After(_request, patience, fail, Clock::Real) : Subscription();
  unit.OnDisplayed = {_request, [timeout]() mutable { timeout.Dispose(); }};
  unit.OnFailed = {_request, fail};
  unit.WillShow = {_request, [onWillShow] {
                     SetAudible(false);
                     onWillShow();
                   }};

  _isRequestOpen = true;
  if (unit.Show()) return;
  _isRequestOpen = false;
  _request.Clear();
  onFailed();
}

void AdService::EndRequest(Callback<> answer) {
  _isRequestOpen = false;
  _request.Clear();
  SetAudible(true);
  answer();
}

void AdService::StampClose() { PlayerInfo()->LastFullScreenAdWatchedAt = QMTimeUtil::GetNow(); }

}  // namespace Ravelin
