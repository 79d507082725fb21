/*
 * Decides whether an advert may show, and follows each full-screen request from its start to its
 * answer. A request passes its checks, has its unit's old callbacks cleared by Renew, and gets new
 * ones in BeginRequest before the unit is shown. Those callbacks then lead to EndRequest, which
 * restores the audio and answers. The two Request records are the shared state: IsBusy reads both,
 * so an interstitial and a video hold each other back.
 */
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
  // The mute above works without the audio manager; its volumes are set to 0 here and later
  // restored from GlobalParameter.
  const Ref<QMAudioManager> audio = QMAudioManager::Instance();
  if (!audio) return;
  audio->SetBgmVolume(isAudible ? GlobalParameter::BgmVolume : 0);
  audio->SetSEVolume(isAudible ? GlobalParameter::SeVolume : 0);
}

/// Whether fewer seconds than a parameter gives have passed since a moment; 0 is never.
bool IsWithin(std::int64_t since, std::string_view parameter) {
  // With a moment of 1000 and a parameter of 60 this holds up to 1059 and ends at 1060.
  return since > 0 && QMTimeUtil::GetNow() < since + ParameterService::I().GetInt(parameter);
}

}  // namespace

void AdService::InitSdk(Callback<> onSdkInit) {
  const auto onInitialized = [this, onSdkInit] {
    // Consent is set before the first load, so that the units load with the player's choice in
    // place.
    Platform::Get().adverts.SetHasUserConsent(PlayerService::I().IsShareMyData());
    MAXBannerAdInstance.LoadAd(GlobalSdkId::Banner(), Platform::BannerPosition::BottomCenter);
    MAXInterStitialAdInstance.LoadAd(GlobalSdkId::Interstitial());
    MaxRewardAdInstance.LoadAd(GlobalSdkId::Rewarded());
    // While this runs the service is not yet ready, so a call to ShowBannerBottom from inside it
    // does nothing.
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
  // The dice come last, so nothing is drawn when an earlier test refuses. A rate of 0.3 passes
  // rolls up to 30. Each call rolls anew, and ShowFullScreenAd makes its own call, so an earlier
  // yes does not bind it.
  const float roll = static_cast<float>(Random::Game().Range(1, 100)) / 100;
  return roll <= ParameterService::I().GetParam("fullscreen_ad_rate");
}

void AdService::ShowFullScreenAd(Callback<> onSuccess, Callback<> onFailed, Callback<> onWillShow) {
  if (IsBusy() || !CanShowFullScreenAd() || !MAXInterStitialAdInstance.IsReady()) {
    return onFailed();
  }
  Request& request = Renew(_interstitialRequest);
  // For an interstitial, closing is success. The callbacks hold the request by reference, which
  // works because it is a member of this service and is reused, not replaced.
  MAXInterStitialAdInstance.OnClosed = {request.callbacks, [this, &request, onSuccess] {
                                          StampClose();
                                          EndRequest(request, onSuccess);
                                        }};
  BeginRequest(MAXInterStitialAdInstance, request, std::move(onFailed), std::move(onWillShow));
}

void AdService::ShowRewardVideoAd(Callback<> onSuccess, Callback<> onFailed,
                                  Callback<> onWillShow) {
  // Refused before anything is installed, so that a video still to begin keeps its callbacks.
  if (IsBusy() || !IsRewardReady()) return onFailed();
  Request& request = Renew(_videoRequest);
  // Shared by the two callbacks below: the reward sets it, and the close reads it to tell an
  // earned reward from a video left early.
  const auto isRewarded = std::make_shared<bool>(false);
  const auto onReward = [isRewarded, onSuccess] {
    if (!std::exchange(*isRewarded, true)) onSuccess();
    SetAudible(true);
  };
  const auto onClose = [this, &request, isRewarded, onFailed] {
    StampClose();
    // After a reward the requester already has its success, so closing passes on no second answer.
    EndRequest(request, *isRewarded ? nullptr : onFailed);
  };
  MaxRewardAdInstance.OnVideoAdSucceeded = {request.callbacks, onReward};
  MaxRewardAdInstance.OnVideoAdClosed = {request.callbacks, onClose};
  BeginRequest(MaxRewardAdInstance, request, std::move(onFailed), std::move(onWillShow));
}

bool AdService::IsBusy() const {
  const auto isBusy = [](const Request& request) {
    // A request still waiting is busy until it is late; one on screen is busy even if it was late.
    return request.isOpen && (request.hasDisplayed || !request.isLate);
  };
  return isBusy(_interstitialRequest) || isBusy(_videoRequest);
}

AdService::Request& AdService::Renew(Request& request) {
  // Clearing the scope also drops the previous request's timer, which could otherwise mark the new
  // request as late.
  request.callbacks.Clear();
  request.isOpen = request.hasDisplayed = request.isLate = false;
  return request;
}

void AdService::BeginRequest(FullScreenAd& unit, Request& request, Callback<> onFailed,
                             Callback<> onWillShow) {
  unit.OnDisplayed = {request.callbacks, [&request] {
                        request.hasDisplayed = true;
                        SetAudible(false);  // Again, should it have begun late.
                      }};
  unit.OnFailed = {request.callbacks,
                   [this, &request, onFailed] { EndRequest(request, onFailed); }};
  unit.WillShow = {request.callbacks, [onWillShow] {
                     SetAudible(false);
                     onWillShow();
                   }};

  // One that has not been displayed by then stops holding back the others, and a video gives the
  // audio back, but either still plays out as usual should it begin later. On real time, as most
  // requests come from under the pause.
  const auto onLate = [this, &request, isVideo = &unit == &MaxRewardAdInstance] {
    if (request.hasDisplayed) return;
    // Set before IsBusy is asked, or this request would still count as busy and keep the audio
    // muted.
    request.isLate = true;
    if (isVideo && !IsBusy()) SetAudible(true);
  };
  const double patience = ParameterService::I().GetParam("reward_video_ad_result_timeout");
  Timer::After(request.callbacks, patience, onLate, Clock::Real);

  // The request is open, with its callbacks installed, before Show runs, so whatever the unit
  // reports finds it complete. If Show refuses, Renew removes them all and the failure is told
  // here.
  request.isOpen = true;
  if (unit.Show()) return;
  Renew(request);
  onFailed();
}

void AdService::EndRequest(Request& request, Callback<> answer) {
  // Closing the request first keeps it from counting as busy itself. The answer comes last, so the
  // requester may ask for another advert from inside it; being held by value, it outlives the
  // cleared callbacks.
  Renew(request);
  if (!IsBusy()) SetAudible(true);
  answer();
}

// Both kinds of advert stamp the same field, so a video also puts off the next interstitial.
void AdService::StampClose() { PlayerInfo()->LastFullScreenAdWatchedAt = QMTimeUtil::GetNow(); }

}  // namespace Ravelin
