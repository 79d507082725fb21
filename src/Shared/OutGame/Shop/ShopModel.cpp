/*
 * Holds the shop's entries and carries out the ways of paying. Load sorts the service's entries
 * into the general collection and two separate premium offers, which the view model watches.
 * Buying hands over to a service: a finished real-money purchase goes through RemoveShopItem,
 * while videos and dollars publish their rewards on the bus and leave the entries in place.
 * Changes to the properties drive the screen, so the order in which they are set matters.
 */
#include "Shared/OutGame/Shop/ShopModel.h"

#include <algorithm>
#include <chrono>

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/Reward/RewardService.h"
#include "Shared/Service/Shop/AdShopService.h"
#include "Shared/Service/Shop/DollarShopService.h"
#include "Shared/Service/Shop/PurchaserShopService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/Shop/StageProgressPackService.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin {

namespace {

void SendShopBuyEvent(const ShopData& data) {
  const int stage = StageProgressService::I().GetStageIdForAnalytics();
  AnalyticsService::I().SendEvent(AnalyticsEventNameUtil::ShopBuy(data.Dto->ShopId, stage));
}

std::string LimitedTermLabel() {
  // Cut to whole days: 259200 seconds give 3day, and 90000 give 1day.
  const std::chrono::seconds term(RewardService::GetLimitedTerm());
  return fmt::format("{0}day", duration_cast<std::chrono::days>(term).count());
}

}  // namespace

void ShopModel::Load() {
  // Runs before any entry is added, as ShopVM reads the counts and the reset time as soon as an ad
  // entry appears.
  UpdateAdShop();
  Offer premium;
  Offer limited;
  for (const ShopData& data : ShopService::I().GetArrivalShops()) {
    if (data.Type == RewardType::Pack_Premium) {
      premium = data;
    } else if (data.Type == RewardType::Pack_Premium_Limited) {
      limited = data;
    } else {
      if (data.Type == RewardType::Pack_Starter) _starterPackData = data;
      _datas.Add(data);
    }
  }

  // The premium pack comes last, as its cell is made from all four values.
  if (limited) _limitedPremiumPackTerm = LimitedTermLabel();
  _limitedPremiumPackData.Set(limited);
  // Without the permanent pack there is no card, so its bonus rate isn't looked up.
  if (!premium) return;
  _premiumPackCoinBonusRate =
      ParameterService::I().GetParam("status_upgrade_purchase_coin_drop_rate_up");
  _premiumPackData.Set(premium);
}

void ShopModel::UpdateAdShop() {
  AdShopService& adShop = AdShopService::I();
  adShop.UpdateReciveCount();
  // Stored before the two counts are announced: their subscribers read it during the notification
  // to start a countdown.
  _adShopResetRemainTime = adShop.GetRemainOverDateLineTimeFromNow();
  _remainAdCoinCount.SetAndNotify(adShop.RemainReciveCoinCount());
  _remainAdDollarCount.SetAndNotify(adShop.RemainReciveDollarCount());
}

void ShopModel::UpdateStageProgressPack() {
  const StageProgressService& progress = StageProgressService::I();
  // The ids reach the stage cards that exist at this moment; one added later waits for the next
  // notification.
  _unlockStageProgressPackIds.SetAndNotify(StageProgressPackService::I().GetUnlockPackIds(
      progress.RawLoopCount(), progress.FieldId(), progress.CurrentStageId(),
      progress.CurrentWave()));
}

void ShopModel::BuyWithPurchase(ShopData data, Callback<> onSuccess) {
  const auto onBought = [this, data, onSuccess] {
    RemoveShopItem(data);
    onSuccess();
    _isLoading.Set(false);
  };
  const auto onFail = [this](int code) {
    // Loading ends first, so listeners to the failure find input already back on.
    _isLoading.Set(false);
    _onFailBuy.Emit(code);
  };
  // Set before the request, so that a callback that comes at once has the last word.
  _isLoading.Set(true);
  PurchaserShopService::I().Purchase(data.Dto->IapId, {this, onBought}, {this, onFail});
  SendShopBuyEvent(data);
  AnalyticsService::I().SendEvent(AnalyticsEventNameUtil::Purchase(data.Dto->IapId));
}

void ShopModel::BuyWithAd(const ShopData& data) {
  const auto onGranted = [this, data](int /*remaining*/) {
    // Also renews the time to the next day, from which a cell that is used up counts down.
    UpdateAdShop();
    Bus::Publish(RewardApplyMessage{data.Rewards});
  };
  AdShopService::I().ReciveReward(*data.Dto, {this, onGranted}, nullptr);
  SendShopBuyEvent(data);
  const AnalyticsService& analytics = AnalyticsService::I();
  if (data.Type == RewardType::Dollar) analytics.SendRewardType(RewardVideoAdType::ShopDollar);
  if (data.Type == RewardType::Coin) analytics.SendRewardType(RewardVideoAdType::ShopCoin);
}

void ShopModel::BuyWithDollar(const ShopData& data) const {
  if (DollarShopService::I().ReciveReward(*data.Dto))
    Bus::Publish(RewardApplyMessage{data.Rewards});
  SendShopBuyEvent(data);
}

void ShopModel::RemoveShopItem(const Offer& data) {
  if (!data) return;
  if (data->Type == RewardType::Pack_Premium_Limited) {
    // The card itself stays; ShopVM just switches off its second button.
    _limitedPremiumPackData.Set(std::nullopt);
  } else if (data->Type == RewardType::Pack_Premium) {
    _premiumPackData.Set(std::nullopt);
    _limitedPremiumPackData.Set(std::nullopt);
    if (const Offer noAds = FindEntry(RewardType::NoAds)) _datas.Remove(*noAds);
  } else if (data->IsNonConsumable) {
    _datas.Remove(*data);
  }
}

void ShopModel::RemoveShopItem(int shopId) {
  const auto found = std::ranges::find(_datas.Items(), shopId, &ShopData::ShopId);
  // The entry is copied into a temporary Offer, so it stays valid while the collection drops it.
  // The premium packs are not in _datas, so their ids find nothing here.
  if (found != _datas.Items().end()) RemoveShopItem(*found);
}

ShopModel::Offer ShopModel::FindEntry(RewardType type) const {
  const auto found = std::ranges::find(_datas.Items(), type, &ShopData::Type);
  return found != _datas.Items().end() ? Offer(*found) : std::nullopt;
}

}  // namespace Ravelin
