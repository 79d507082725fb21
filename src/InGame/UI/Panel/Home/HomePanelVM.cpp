/*
 * Connects the HUD's views to the wallet, player status and message bus, and forwards wave, boss
 * and reward calls to child views. Setup initialises the children, then binds the data, then the
 * buttons. Level and experience pass through the model, which works out the gauge's share, while
 * wallet amounts go straight to their indicators. Entering the panel stack resumes the game and
 * leaving it pauses the game; the direct Show does neither.
 */
#include "InGame/UI/Panel/Home/HomePanelVM.h"

#include <fmt/format.h>

#include "Common/Messages.h"
#include "Engine/Animation/TweenAnimation.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Core/TimeManager.h"
#include "InGame/Inventory/InventoryPanelVM.h"
#include "InGame/UI/Panel/Home/AnnounceUIView.h"
#include "InGame/UI/Panel/Home/BossHealthUIVM.h"
#include "InGame/UI/Panel/Home/HomeCoinRewardButton.h"
#include "InGame/UI/Panel/Home/WaveUIVM.h"
#include "InGame/UI/Panel/Shop/ShopMessages.h"
#include "InGame/UI/WalletIndicator.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/UI/ImageFilled.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

namespace {

constexpr float kWaveGaugeWidth = 300;
constexpr float kWaveIconSize = 50;
constexpr float kShowTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(HomePanelVM);

void HomePanelVM::Describe(Fields& fields) {
  BasePanelVM::Describe(fields);
  fields.Required("_waveUi", _waveUi);
  fields.Required("_bossHealthUi", _bossHealthUi);
  fields.Required("_coinIndicator", _coinIndicator);
  fields.Required("_dollarIndicator", _dollarIndicator);
  fields.Required("_pauseBtn", _pauseBtn);
  fields.Required("_inventoryBtn", _inventoryBtn);
  fields.Required("_shopBtn", _shopBtn);
  fields.Required("_shopBtnNoti", _shopBtnNoti);
  fields.Required("_inventoryNotiIcon", _inventoryNotiIcon);
  fields.Required("_coinRewardButton", _coinRewardButton);
  fields.Required("_levelText", _levelText);
  fields.Required("_expText", _expText);
  fields.Required("_expGauge", _expGauge);
  fields("_levelUpAnimation", _levelUpAnimation);
  fields.Required("_coinIconRectTransform", _coinIconRectTransform);
  fields.Required("_announceUIView", _announceUIView);
}

// The child views get their models here because Bind, which runs next, starts sending values to
// some of them.
void HomePanelVM::OnInitialize() {
  _waveUi->Init(std::make_shared<WaveUIModel>(kWaveGaugeWidth, kWaveIconSize));
  _bossHealthUi->Init(std::make_shared<BossHealthUIModel>());
  _coinRewardButton->Init();
  _announceUIView->Init();
}

void HomePanelVM::Bind() {
  const WalletService& wallet = WalletService::I();
  wallet.Coin().Subscribe(this, [this](int amount) { _coinIndicator->SetAmount(amount); });
  wallet.Dollar().Subscribe(this, [this](int amount) { _dollarIndicator->SetAmount(amount); });
  // Whether an upgrade is possible can change with either balance or with the inventory itself, so
  // all three sources lead to the same check.
  Merge(wallet.Coin().AsUnit(), wallet.Dollar().AsUnit(),
        Bus::Receive<UpdateInventoryNoti>().AsUnit())
      .Subscribe(this, [this] { UpdateInventoryNotiVisibility(); });
  BindLevel();
  Bus::Receive<AnnouceMessage>().Subscribe(
      this, [this](const AnnouceMessage& message) { _announceUIView->Announce(message.Message); });
  Bus::Receive<ShopEnableMessage>().Subscribe(this, [this](const ShopEnableMessage& shop) {
    _shopBtn->GetObject().SetActive(shop.Enable);
  });
  _prop->ShopNotiEnable().Subscribe(this, [this](bool isLit) { _shopBtnNoti->SetActive(isLit); });
}

void HomePanelVM::BindLevel() {
  const PlayerStatusService& status = PlayerStatusService::I();
  status.Level().Subscribe(this, [this](int level) {
    _prop->SetLevel(level);
    _levelText->SetText(std::to_string(level));
  });
  // Skips the level delivered on subscribing, so opening the HUD does not play the level-up
  // effect; only later changes do.
  status.Level().Skip(1).Subscribe(_levelUpAnimation, [this] {
    _levelUpAnimation->Restart();
    if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("level_up");
  });
  // The threshold and the experience arrive separately, so each stores its part and redraws both
  // label and gauge from the model.
  status.MaxExp().Subscribe(this, [this](int maxExp) {
    _prop->SetMaxExp(maxExp);
    ShowExp();
  });
  status.Exp().Subscribe(this, [this](int exp) {
    _prop->SetExp(exp);
    ShowExp();
  });
}

void HomePanelVM::ShowExp() const {
  // The last level has no next threshold: say so, as the inventory does, rather than "0/0".
  _expText->SetText(_prop->MaxExp() > 0 ? fmt::format("{0}/{1}", _prop->Exp(), _prop->MaxExp())
                                        : std::string("MAX"));
  // With 30 of 120 the gauge is a quarter full; at the last level the rate is 1, which matches the
  // text.
  _expGauge->SetFillAmount(_prop->ExpRate());
}

void HomePanelVM::SetEvent() {
  // The base call keeps the optional close button working.
  BasePanelVM::SetEvent();
  OpenOnClick(*_inventoryBtn, PanelType::Inventory);
  OpenOnClick(*_pauseBtn, PanelType::Pause);
  OpenOnClick(*_shopBtn, PanelType::Shop);
}

void HomePanelVM::OpenOnClick(const Button& button, PanelType type) {
  // The manager is looked up on the click, not when the button is bound.
  button.OnClick().Subscribe(this, [type] { PanelManager::Instance()->ShowPanel(type); });
}

void HomePanelVM::OnShow() {
  // RefreshPanel also calls OnShow, so a refresh resumes the game as well.
  TimeManager::Instance()->Resume();
  UpdateInventoryNotiVisibility();
}

void HomePanelVM::OnHide() { TimeManager::Instance()->Pause(); }

void HomePanelVM::Show() {
  ShowPanel();
  FadeTo(1, kShowTime).From(0);
}

void HomePanelVM::ShowWaveUI(std::shared_ptr<WaveManagerModel> waveManager) const {
  // The wave details are loaded before the view appears, so it does not open with the previous
  // ones.
  _waveUi->RefreshWaveInfo(std::move(waveManager));
  _waveUi->Show();
}

void HomePanelVM::HideWaveUI() const { _waveUi->Hide(); }

void HomePanelVM::ShowBossHealthUI(const std::vector<Ref<EnemyVM>>& bosses) const {
  // Without this check an empty list would bring up a bar with no boss behind it.
  if (bosses.empty()) return;
  for (const Ref<EnemyVM>& boss : bosses) {
    // Bosses are added to those already listed; HideBossHealthUI is what empties the list between
    // fights.
    _bossHealthUi->AddBoss(boss);
  }
  _bossHealthUi->Show();
}

void HomePanelVM::SetBossName(const std::string& name) const { _bossHealthUi->SetBossName(name); }

void HomePanelVM::HideBossHealthUI() const {
  // Hide only starts a delayed fade. Clearing straight afterwards stops further updates, and the
  // bar keeps its last length while it lingers.
  _bossHealthUi->Hide();
  _bossHealthUi->ClearAllBosses();
}

void HomePanelVM::ShowInventoryButton() const {
  _inventoryBtn->GetObject().SetActive(true);
  // Brings the badge up to date as the button returns.
  UpdateInventoryNotiVisibility();
}

bool HomePanelVM::HasAnyInventoryUpgrade() {
  return PanelManager::Instance()->InventoryPanel()->CanUpgradeAnyWeapon();
}

void HomePanelVM::UpdateInventoryNotiVisibility() const {
  _inventoryNotiIcon->SetActive(HasAnyInventoryUpgrade());
}

// This only grants permission: the button still stays hidden on the first stage or while the
// player has enough coins.
void HomePanelVM::ShowCoinRewardButton() const { _coinRewardButton->SetCanShow(true); }

void HomePanelVM::HideCoinRewardButton() const { _coinRewardButton->SetCanShow(false); }

// Loads the offer again, for instance after the stage has changed, since the button does not watch
// the stage itself.
void HomePanelVM::RefreshCoinReward() const { _coinRewardButton->Refresh(); }

}  // namespace Ravelin::InGame
