#pragma once

#include "InGame/UI/Popup/BasePopup.h"
#include "Shared/Utility/Ad/AdsType.h"
#include "Shared/Utility/TaskSequence.h"

namespace Ravelin::InGame {
class WorldMapPanelVM;
}  // namespace Ravelin::InGame

namespace Rezoz::Popup {

/// What the popups at the end of a fight share: the world map, and a footer that offers a video
/// before the close button appears. A template may lack the map and the footer.
class ResultPopUp : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void Show() override;

 protected:
  /// In what the kinds of result differ.
  struct Style {
    const char* sound = "";
    RewardVideoAdType videoType{};
    float buttonFadeTime = 0;
    float closeButtonDelay = 0;
  };

  explicit ResultPopUp(const Style& style) : _style(style) {}

  void SetEvent() override;
  void ShowWorldMap(int stageId, bool shouldAppealCurrentStage, bool isAllStageClear) const;
  /// The video has been watched to its end. The popup closes next.
  virtual void OnRewardEarned() = 0;

 private:
  void RequestVideo();
  Task ShowFooter();
  Task Reveal(Ref<CanvasGroup> group, Ref<Button> button) const;

  const Style _style;
  Ref<Button> _rewardButton;
  Ref<CanvasGroup> _closeBtnCanvasGroup;
  Ref<CanvasGroup> _footerCanvasGroup;
  Ref<InGame::WorldMapPanelVM> _worldMapPanel;
  TaskSequence _showingFooterViewSequence;
};

}  // namespace Rezoz::Popup
