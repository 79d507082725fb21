/*
 * Fills the starter pack's card and keeps its countdown up to date. Init writes the coin amount
 * once, then subscribes to the service's remaining time, and each value that arrives is turned
 * into text by FormatSpan.
 */
#include "Shared/OutGame/Shop/Scroll/ShopStarterPackCellView.h"

#include <algorithm>
#include <chrono>

#include "Engine/Ui/Widgets/Image.h"
#include "Engine/Ui/Widgets/Text.h"
#include "InGame/UI/Popup/Shop/TwinkleView.h"
#include "Shared/Service/Shop/StarterPackService.h"

namespace Ravelin {

namespace {

std::string FormatSpan(std::chrono::seconds span) {
  // Whole days come off first, as the rest has to fit a clock: 93784 seconds leave 1 day and 7384
  // seconds, shown as 01:02:03:04.
  const auto days = floor<std::chrono::days>(span);
  const std::chrono::hh_mm_ss rest(span - days);
  return fmt::format("{:02}:{:02}:{:02}:{:02}", days.count(), rest.hours().count(),
                     rest.minutes().count(), rest.seconds().count());
}

}  // namespace

REGISTER_COMPONENT(ShopStarterPackCellView);

void ShopStarterPackCellView::Describe(Fields& fields) {
  ShopPackCellView::Describe(fields);
  fields.Required("_coinImg", _coinImg);
  fields.Required("_coinCountText", _coinCountText);
  fields.Required("twinkle", _twinkle);
  fields.Required("_remainTimeText", _remainTimeText);
}

void ShopStarterPackCellView::Init(const ShopData& data) {
  ShopPackCellView::Init(data);
  // The first coin reward counts; without one the picture is hidden and the end iterator is not
  // read.
  const auto coins = std::ranges::find(data.Rewards, RewardType::Coin, &RewardData::Type);
  const bool hasCoins = coins != data.Rewards.end();
  _coinImg->GetObject().SetActive(hasCoins);
  _coinCountText->SetText("+" + (hasCoins ? std::to_string(coins->Count) : ""));
  _twinkle->Play();
  StarterPackService::I().RemainTime().Subscribe(this, [this](std::int64_t seconds) {
    _remainTimeText->SetText(FormatSpan(std::chrono::seconds(seconds)));
  });
}

}  // namespace Ravelin
