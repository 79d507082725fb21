/*
 * Draws the survivor's level, stats and upgrade buttons, and carries out upgrades. Each refresh
 * first updates the model and then redraws from it, so the views never read the services
 * themselves. Both ways of paying, coins and a video, end in the same Upgrade step, which raises
 * the status, redraws and plays the effects on the preview. That preview must have been set before
 * an upgrade can run.
 */
#include "InGame/Inventory/CharacterInventoryVM.h"

#include <fmt/format.h>

#include "Common/SoundEffect.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Inventory/CharacterPreview.h"
#include "InGame/Inventory/StatusUpgradeRateText.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Utility/Extention/StrExt.h"

namespace Ravelin::InGame {

namespace {

constexpr const char* kMaxText = "MAX";

void ReportVideo() {
  const AnalyticsService& analytics = AnalyticsService::I();
  analytics.SendRewardType(RewardVideoAdType::PlayerUpgrade);
  analytics.SendRewardCharacterUpgradeEvent(StageProgressService::I().GetStageIdForAnalytics());
}

}  // namespace

REGISTER_COMPONENT(CharacterInventoryVM);

void CharacterInventoryVM::Describe(Fields& fields) {
  fields.Required("_levelText", _levelText);
  fields.Required("_expText", _expText);
  fields.Required("_expGauge", _expGauge);
  fields.Required("_maxHpText", _maxHpText);
  fields.Required("_recoveryText", _recoveryText);
  fields.Required("_speedText", _speedText);
  fields.Required("_nextHpUpgradeRateText", _nextHpUpgradeRateText);
  fields.Required("_nextRecoveryUpgradeRateText", _nextRecoveryUpgradeRateText);
  fields.Required("_nextSpeedUpgradeRateText", _nextSpeedUpgradeRateText);
  fields.Required("_coinUpgradeBtn", _coinUpgradeBtn);
  fields.Required("_rewardUpgradeBtn", _rewardUpgradeBtn);
  fields.Required("_upgradeCoinCountText", _upgradeCoinCountText);
}

void CharacterInventoryVM::SetEvent() {
  _coinUpgradeBtn->OnClick().Subscribe(this, [this] { UpgradeByCoin(); });
  _rewardUpgradeBtn->OnClick().Subscribe(this, [this] { UpgradeByRewardAd(); });
}

void CharacterInventoryVM::Refresh() {
  _prop->UpdateModel();
  RefreshLevel();
  RefreshStats();
  RefreshButtons();
}

void CharacterInventoryVM::RefreshLevel() const {
  // A requirement of zero or less counts as full, which also keeps the gauge from dividing by
  // zero. Otherwise 30 of 120 shows "30/120" and fills a quarter.
  const bool isFull = _prop->IsMaxLevel || _prop->MaxExp <= 0;
  _levelText->SetText(std::to_string(_prop->Level));
  _expText->SetText(isFull ? kMaxText : fmt::format("{0}/{1}", _prop->Exp, _prop->MaxExp));
  _expGauge->SetFillAmount(
      isFull ? 1 : static_cast<float>(_prop->Exp) / static_cast<float>(_prop->MaxExp));
}

void CharacterInventoryVM::RefreshStats() const {
  _maxHpText->SetText(StrExt::ToFloatString(_prop->MaxHp));
  _recoveryText->SetText(StrExt::ToFloatString(_prop->Recovery));
  _speedText->SetText(StrExt::ToFloatString(_prop->Speed));

  const bool hasNext = !_prop->IsMaxUpgradeCount;
  // The rates may be out of date once no upgrade is left, so hasNext goes along with each of them.
  _nextHpUpgradeRateText->Refresh(hasNext, _prop->NextHpUpgradeRate);
  _nextRecoveryUpgradeRateText->Refresh(hasNext, _prop->NextRecoveryUpgradeRate);
  _nextSpeedUpgradeRateText->Refresh(hasNext, _prop->NextSpeedUpgradeRate);
}

void CharacterInventoryVM::RefreshButtons() const {
  const bool isMax = _prop->IsMaxUpgradeCount;
  // Exactly one button is visible. The video takes over when coins or level fall short; at the
  // maximum the coin button stays, disabled and reading MAX.
  const bool offersVideo = !isMax && !_prop->CanCoinUpgrade;
  _rewardUpgradeBtn->GetObject().SetActive(offersVideo);
  _coinUpgradeBtn->GetObject().SetActive(!offersVideo);
  _coinUpgradeBtn->SetInteractable(!isMax);
  _upgradeCoinCountText->SetText(isMax ? kMaxText : std::to_string(_prop->UpgradeCoinCount));
}

void CharacterInventoryVM::UpgradeByCoin() {
  // The model may be older than the wallet or the level, so it is brought up to date before the
  // check and the price are read.
  Refresh();
  if (!_prop->CanCoinUpgrade) return;
  WalletService::I().RemoveCoin(_prop->UpgradeCoinCount);
  Upgrade();
}

void CharacterInventoryVM::UpgradeByRewardAd() {
  // The upgrade is handed over as a callback and does not happen in this call. It takes no coins
  // and skips the level check that UpgradeByCoin makes.
  AdService::I().ShowRewardVideoAd({this, [this] { Upgrade(); }}, nullptr, {this, ReportVideo});
}

void CharacterInventoryVM::Upgrade() {
  PlayerStatusService::I().Upgrade();
  // A video upgrade leaves the wallet alone, so the currency subscriptions would not redraw the
  // new stats.
  Refresh();
  _characterPreview->PlayUpgradeEffect();
  _characterPreview->PlayPoseAnimation();
  if (const auto sound = GetComponent<SoundEffect>()) sound->Play();
}

}  // namespace Ravelin::InGame
