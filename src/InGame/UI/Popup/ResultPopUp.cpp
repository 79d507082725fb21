/*
 * Runs the popup at the end of a fight. Show plays the sound and starts the footer sequence that
 * SetEvent queued: the video button fades in, then, after a delay, the close button. A watched
 * video leads to OnRewardEarned and then Close, and closing ends both the map and the sequence.
 */
#include "InGame/UI/Popup/ResultPopUp.h"

#include "Engine/Ui/Ui.h"
#include "InGame/UI/WorldMap/WorldMapPanelVM.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Rezoz::Popup {

namespace {

// Alpha merely hides the group, so the button is switched off too, until Reveal has finished its
// fade.
void Conceal(CanvasGroup& group, Button& button) {
  group.SetAlpha(0);
  button.SetInteractable(false);
}

}  // namespace

void ResultPopUp::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_rewardButton", _rewardButton);
  fields.Required("_closeBtnCanvasGroup", _closeBtnCanvasGroup);
  fields("_footerCanvasGroup", _footerCanvasGroup);
  fields("_worldMapPanel", _worldMapPanel);
}

void ResultPopUp::SetEvent() {
  BasePopup::SetEvent();
  OnTap(_rewardButton, [this] { RequestVideo(); });
  _showingFooterViewSequence.AddTask([this] { return ShowFooter(); });
  OnClose().Subscribe(this, [this] {
    if (_worldMapPanel) _worldMapPanel->Exit();
    _showingFooterViewSequence.Kill();
  });
}

void ResultPopUp::ShowWorldMap(int stageId, bool shouldAppealCurrentStage,
                               bool isAllStageClear) const {
  if (!_worldMapPanel) return;
  _worldMapPanel->Init(std::make_shared<InGame::WorldMapPanelModel>());
  _worldMapPanel->Entry(StageProgressService::I().CurrentStageId(), shouldAppealCurrentStage,
                        isAllStageClear, stageId);
}

void ResultPopUp::Show() {
  BasePopup::Show();
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE(_style.sound);
  _showingFooterViewSequence.Play();
}

void ResultPopUp::RequestVideo() {
  const auto onSuccess = [this] {
    // A close that has already begun may have settled the result: StageClearPopUp pays the plain
    // coins there, and a reward after that would pay twice.
    if (IsClosing()) return;
    // Must come before Close, because close handlers read what the reward has set.
    OnRewardEarned();
    Close();
  };
  const auto onWillShow = [this] { AnalyticsService::I().SendRewardType(_style.videoType); };
  AdService::I().ShowRewardVideoAd({this, onSuccess}, nullptr, {this, onWillShow});
}

Task ResultPopUp::ShowFooter() {
  Conceal(*_closeBtnCanvasGroup, *_closeBtn);
  if (_footerCanvasGroup) {
    Conceal(*_footerCanvasGroup, *_rewardButton);
    co_await Reveal(_footerCanvasGroup, _rewardButton);
  }
  // Real time, since game time may stand still under a popup. With a fade of 0.5 and a delay of 1,
  // a template with a footer lets the player close after about 0.5 + 1 + 0.5 = 2 seconds.
  co_await Delay(_style.closeButtonDelay, Clock::Real);
  co_await Reveal(_closeBtnCanvasGroup, _closeBtn);
}

Task ResultPopUp::Reveal(Ref<CanvasGroup> group, Ref<Button> button) const {
  co_await UiTween::Fade(group, 1, _style.buttonFadeTime).SetClock(Clock::Real);
  button->SetInteractable(true);
}

}  // namespace Rezoz::Popup
