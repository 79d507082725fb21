/*
 * Offers the boosts that belong to one upgrade ID. Init makes a cell for each usable type and Show
 * pauses the game. When a cell reports its boost active, the popup spends a ticket and hides; Hide
 * withdraws the cells, resumes the game and emits the close event.
 */
#include "InGame/UI/Popup/StatusUpgradeRewardPopup.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Ui/Ui.h"
#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Popup/StatusUpgradeCellBase.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(StatusUpgradeRewardPopup);

void StatusUpgradeRewardPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_cellRoot", _cellRoot);
  fields.Required("_background", _background);
  fields.Required("_rewardLeftCountRoot", _rewardLeftCountRoot);
  fields.Required("_rewardLeftCountText", _rewardLeftCountText);
}

void StatusUpgradeRewardPopup::Init(int upgradeId) {
  BasePopup::Init();
  const auto* offer = StatusUpgradeRewardService::I().GetStatusUpgradeRewardData(upgradeId);
  // An unknown ID leaves the popup without cells, though it can still be shown and hidden.
  if (!offer) return;
  for (const std::string& type : {offer->UpgradeTypeA, offer->UpgradeTypeB, offer->UpgradeTypeC}) {
    CreateCell(type);
  }
}

void StatusUpgradeRewardPopup::CreateCell(const std::string& type) {
  const Template prefab = ResourceUtility::GetUpgradeCell(type);
  // A type that has no usable template is skipped, so fewer than three cells may appear.
  if (!prefab || !prefab.Root().GetComponent<StatusUpgradeCellBase>()) return;
  const auto cell = Instantiate<StatusUpgradeCellBase>(prefab, _cellRoot);
  cell->Init();
  cell->OnActivated().Subscribe(this, [this] {
    // The ticket is spent here, after the video, so opening the popup or leaving it costs nothing.
    StatusUpgradeRewardService::I().ConsumeTicket();
    Hide();
  });
  _cells.push_back(cell);
}

void StatusUpgradeRewardPopup::Show() {
  BasePopup::Show();
  TimeManager::Instance()->Pause();
  ShowTicketsLeft();
}

void StatusUpgradeRewardPopup::ShowTicketsLeft() const {
  const bool isShown = ParameterService::I().GetBool("status_upgrade_show_count_text");
  _rewardLeftCountRoot->SetActive(isShown);
  // Without the counter, the lower anchor moves to the parent's bottom edge and the background
  // stretches down with it; x stays as it was.
  if (!isShown) return _background->SetAnchorMin({_background->AnchorMin().x, 0});

  const StatusUpgradeRewardService& boosts = StatusUpgradeRewardService::I();
  _rewardLeftCountText->SetText(
      fmt::format("{0}/{1} Left", boosts.GetRewardLeftCount(), boosts.RewardTicketMaxCount()));
}

void StatusUpgradeRewardPopup::Hide() {
  // The exchange sets the flag and returns its old value, so a second call stops here. Otherwise
  // the game would be resumed twice for one pause, and the close event sent twice.
  if (std::exchange(_isHidden, true)) return;
  BasePopup::Hide();
  for (const Ref<StatusUpgradeCellBase>& cell : _cells) {
    cell->Withdraw();
  }
  TimeManager::Instance()->Resume();
  _onClose.Emit();
}

}  // namespace Ravelin::InGame
