/*
 * Fills the pages of the debug menu with rows that call the game's services directly. AddRows runs
 * on each Show, so a switch or label takes its starting state from the moment the page is opened
 * and does not follow later changes made elsewhere. Number rows hand over the parsed value as
 * typed, and the few limits there are sit in the actions themselves.
 */
#include "Shared/DebugMenu/SubMenus.h"

#include "Common/SceneRouter.h"
#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Panel/Shop/ShopMessages.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/BaseCampService.h"
#include "Shared/Service/DebugService.h"
#include "Shared/Service/DroneService.h"
#include "Shared/Service/InterCoolDownService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/Purchase/IapProductService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/Purchase/PurchaseService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/Turret/TurretShopService.h"
#include "Shared/Service/TutorialService.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::DebugMenu {

using namespace Ravelin::InGame;

namespace {

/// As a stage and as a wave, it is past the point where the shop opens.
constexpr int kFarProgress = 1000;
// Published on the bus as they are when the matching row is tapped; the saved stage and wave are
// neither read nor changed.
constexpr ShopAppealMessage kPremiumPackAppeal{.StageId = 4, .Wave = 0};
constexpr ShopAppealMessage kStarterPackAppeal{.StageId = 3, .Wave = 0};
constexpr Color kOwnedColor = Color::Hex(0xffeb04);

// Takes whole multiples only: 2 sets a scale of 2.0 and 0 sets 0.0, while a negative number is
// ignored. The page can be opened where no TimeManager exists, and then nothing happens.
void SetGameSpeed(int speed) {
  const Ref<TimeManager> time = TimeManager::Instance();
  if (time && speed >= 0) time->SetDefaultTimeScale(static_cast<float>(speed));
}

// Sets the count to the service's own maximum instead of adding to it, so repeated taps leave the
// same number of tickets. The last active time is updated as part of the refill.
void RefillBoostTickets() {
  StatusUpgradeRewardService& boosts = StatusUpgradeRewardService::I();
  boosts.SetTicket(boosts.RewardTicketMaxCount());
  boosts.UpdateLastActiveTime();
}

}  // namespace

void InGame::AddRows() {
  AddNumber("拠点強化レベルを設定", [](int level) { BaseCampService::I().SetUpgradeLevel(level); });
  AddButton("チュートリアル進捗リセット", [] { TutorialService::I().ResetAllProgress(); });
  AddButton("タレットをリセット", [] { TurretShopService::I().ResetUpgradeLevel(); });
  AddNumber("ゲームの倍速を設定", SetGameSpeed);
  AddButton("最終起動日をリセット（インステクールダウン用",
            [] { InterCoolDownService::I().ResetLastActiveTime(); });
  AddButton("インステチケットを補填", [] { InterCoolDownService::I().RefillTicket(); });
  AddButton("最終起動日をリセット（アップグレードクールダウン用",
            [] { StatusUpgradeRewardService::I().ResetLastActiveTime(); });
  AddButton("アップグレードチケットを補填", RefillBoostTickets);
  AddSwitch("ドローンを装備", DroneService::I().IsDroneOwned(), [](bool isOn) {
    isOn ? DroneService::I().ActivateDrone() : DroneService::I().DeactivateDrone();
  });
  AddNumber("ドローンを装備（秒数）",
            [](int seconds) { DroneService::I().ActivateDroneWithEndTime(seconds); });
  // Both functions are static, so the setter can be passed by name without a lambda around it.
  AddSwitch("FPS表示", DebugService::IsFPSCounterVisible(), DebugService::SetFPSCounterVisibility);
}

void Player::AddRows() {
  AddNumber("所持コインを設定", [](int coins) { WalletService::I().SetCoin(coins); });
  AddNumber("所持コインを足す", [](int coins) { WalletService::I().AddCoin(coins); });
  AddNumber("所持ドルを設定", [](int dollars) { WalletService::I().SetDollar(dollars); });
  AddNumber("所持ドルを足す", [](int dollars) { WalletService::I().AddDollar(dollars); });
  AddNumber("経験値を追加", [](int exp) { PlayerStatusService::I().AddExp(exp); });
  AddNumber("アップグレード回数を設定",
            [](int count) { PlayerStatusService::I().SetUpgradeCount(count); });
}

void Stage::AddRows() {
  AddNumber("フィールドを設定", [](int field) { StageProgressService::I().SetField(field); });
  AddNumber("ステージを設定(ウェーブ初期化)", [](int stage) {
    // The starting stage has no fight to begin, so a game put there could never go on.
    if (stage < StageProgressService::kFirstStage) return;
    // Stage and wave are written together, so a wave reached in the old stage is not carried into
    // the new one. Entering 5 during wave 7 leaves stage 5, wave 0; a number below kFirstStage
    // changes neither.
    StageProgressService::I().SetStage(stage);
    StageProgressService::I().SetWave(0);
  });
  // Changes the wave alone, so to set both, enter the stage first: the row above puts the wave
  // back to 0.
  AddNumber("ウェーブを設定", [](int wave) { StageProgressService::I().SetWave(wave); });
  AddNumber("ループ回数を設定", [](int count) { StageProgressService::I().SetLoopCount(count); });
  AddButton("ステージ再読み込み", [this] { Run(SceneRouter::Reload()); });
}

void StatusUpgrade::AddRows() {
  for (auto& boost : StatusUpgradeRewardService::I().StatusUpgradeRewardTypeDataList()) {
    // The action captures the service's own element by reference, not a copy, so that the switch
    // changes the live boost. Those elements must stay where they are for as long as the row can
    // be tapped.
    AddSwitch(boost.Type(), boost.IsActive(), [&boost](bool isOn) { boost.SetIsActive(isOn); });
  }
}

void Ad::AddRows() {
  // The switch starts as on without asking the service, so its first flip hides the banner,
  // whatever is on screen.
  AddSwitch("フッターバナーを表示・非表示", /*isOn=*/true, [](bool isOn) {
    isOn ? AdService::I().ShowBannerBottom() : AdService::I().HideBannerBottom();
  });
  AddButton("インステ広告を表示する", [] { AdService::I().ShowFullScreenAd(); });
  // The three callbacks are left null, so no reward is given from here when the video ends.
  AddButton("動画リワード広告を表示する",
            [] { AdService::I().ShowRewardVideoAd(nullptr, nullptr, nullptr); });
}

void MasterData::AddRows() {
  AddLabel([] { return "マスタ環境: " + PlayerService::I().MasterEnv(); });
  AddLabel([] { return "マスタバージョン: " + std::to_string(PlayerService::I().GameVersion()); });
}

// The action is needed to create the row, yet it must also reach that row. The shared slot solves
// this: it is empty when the lambda copies the pointer and is filled once AddButton returns,
// before a tap can come. `text` is captured by value because the caller's function is a temporary.
// It runs once for the first title and again on each tap.
void MasterData::AddLabel(const std::function<std::string()>& text) {
  // A tap reads the value anew, so the action needs the row that it is given to.
  const auto row = std::make_shared<Ref<Item>>();
  *row = AddButton(text(), [row, text] { (*row)->SetTitle(text()); });
}

void Purchase::AddRows() {
  AddNumber("課金アイテムを購入する", [](int iapId) {
    PurchaseService::I().Purchase(IapProductService::I().GetIapProduct(iapId), nullptr, nullptr);
  });
  AddButton("リストア", [] { PurchaseService::I().RestorePurchases(nullptr, nullptr); });
  AddButton("ショップを解放する", [] {
    ShopService& shop = ShopService::I();
    // An open shop is left alone. Otherwise 1000 is passed as both stage and wave, which meets the
    // unlocking rule without touching the saved progress.
    if (!shop.IsUnlock().Value()) shop.TryUnlcokShop(kFarProgress, kFarProgress);
  });
  AddButton("プレミアムパックの訴求ポップアップを表示する",
            [] { Bus::Publish(kPremiumPackAppeal); });
  AddButton("スターターパックの訴求ポップアップを表示する",
            [] { Bus::Publish(kStarterPackAppeal); });

  // The row is made with the "not purchased" title and corrected afterwards, since AddButton takes
  // no colour. Its action is empty, as the row only informs. It can be missing when its template
  // is, hence the test before SetTitle.
  const Ref<Item> status = AddButton("広告非表示: 未購入", [] {});
  if (status && PlayerPurchaseProductService::I().IsNoAds()) {
    status->SetTitle("広告非表示: 購入済み", kOwnedColor);
  }
}

}  // namespace Ravelin::DebugMenu
