/*
 * Shows one of two buttons over a chest and turns a press, or a watched video, into a single
 * OnOpen. The free button opens at once; the other goes through the ad service, whose callback
 * opens. The opening and the video are reported to analytics as separate events.
 */
#include "InGame/Common/Chest/ChestPopUp.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

namespace {

void ReportVideo() {
  const StageProgressService& progress = StageProgressService::I();
  AnalyticsService::I().SendRewardType(RewardVideoAdType::ChestOpen);
  AnalyticsService::I().SendChestOpenRewardEvent(progress.GetStageIdForAnalytics(),
                                                 progress.CurrentWave());
}

}  // namespace

REGISTER_COMPONENT(ChestPopUp);

void ChestPopUp::Describe(Fields& fields) {
  AreaPopUp::Describe(fields);
  fields.Required("_freeOpenButton", _freeOpenButton);
  fields.Required("_AdOpenButton", _adOpenButton);
}

void ChestPopUp::Init(const ChestDTO& chestDTO) {
  // The row holds a number: 1 shows the video button, 0 the free one.
  SetIsOpenByAd(chestDTO.IsOpenByAd > 0);
  _freeOpenButton->OnClick().Subscribe(this, [this] { Open(); });
  _adOpenButton->OnClick().Subscribe(this, [this] { OnAdOpenButtonClicked(); });
  InitPanel();
}

void ChestPopUp::SetIsOpenByAd(bool isOpenByAd) const {
  _adOpenButton->GetObject().SetActive(isOpenByAd);
  _freeOpenButton->GetObject().SetActive(!isOpenByAd);
}

void ChestPopUp::Open() {
  if (std::exchange(_isOpened, true)) return;
  // The flag is already raised here, so a listener that calls Open again gets no second event.
  OnOpen.Emit();
  const StageProgressService& progress = StageProgressService::I();
  AnalyticsService::I().SendChestOpenEvent(progress.GetStageIdForAnalytics(),
                                           progress.CurrentWave());
}

// A video that fails or is skipped leaves the button good for another try.
void ChestPopUp::OnAdOpenButtonClicked() {
  // Spares the player a video for a chest that is open. A reward that arrives late is stopped by
  // the same flag in Open.
  if (_isOpened) return;
  AdService::I().ShowRewardVideoAd({this, [this] { Open(); }}, nullptr, {this, &ReportVideo});
}

}  // namespace Ravelin::InGame
