/*
 * Fills a coin or dollar tile and decides when its button works. Init copies the entry, picks the
 * label from the way of paying and shows the matching icons; later calls bring in a balance or a
 * count of remaining videos. Both routes end in SetCanPurchase, which stores the verdict that
 * SetInput then combines with the list's own on and off switch. Init has to come first, as the
 * cost and the default label are read from what it stores.
 */
#include "Shared/OutGame/Shop/Scroll/ShopGridCellView.h"

#include <algorithm>
#include <chrono>

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Image.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Shared/Utility/QMResource.h"

namespace Ravelin {

namespace {

std::string ButtonTextOf(const ShopData& data) {
  if (data.CostType == ShopCostType::Daily) return "Free";
  if (data.CostType == ShopCostType::Ad) return "Watch Ad";
  return data.PriceText;
}

// The refs passed here are the ones Describe registers without Required, so an empty one is
// skipped.
void ShowIf(const Ref<SceneObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

REGISTER_COMPONENT(ShopGridCellView);

void ShopGridCellView::Describe(Fields& fields) {
  ShopBaseCellView::Describe(fields);
  fields("_btnAdIcon", _btnAdIcon);
  fields("_btnDollarIcon", _btnDollarIcon);
  fields.Required("_thumb", _thumb);
  fields.Required("_count", _count);
  fields("_remainTimeArea", _remainTimeArea);
  fields("_remainAdCountLabel", _remainAdCountLabel);
  fields.Required("_remainAdCountText", _remainAdCountText);
  fields("_defaultLabel", _defaultLabel);
  fields("_adLabel", _adLabel);
}

void ShopGridCellView::Init(const ShopData& data) {
  // Not the base's: coins and dollars are never taken off the list, so the cell keeps no row id,
  // and its label depends on how the entry is paid for.
  _data = data;
  _thumb->SetSprite(QMResource::LoadSprite(data.Dto->ImgName));
  _count->SetText(std::to_string(data.Dto->ItemCount));
  _defaultBtnStr = ButtonTextOf(data);
  SetBtnText(true, _defaultBtnStr);
  ShowCostType(data.CostType);
  SetCanPurchase(data.CanPurchase);
}

// The stored verdict outranks `enable`, so switching the whole list back on leaves an unaffordable
// tile off.
void ShopGridCellView::SetInput(bool enable) {
  ShopBaseCellView::SetInput(_canPurchase && enable);
  _btnText->SetColor(Color::Hex(_btn->IsInteractable() ? 0xffffff : 0xff0000));
}

// An exact balance is enough: at a cost of 50, 50 turns the button on and 49 turns it off.
void ShopGridCellView::SetInputByCost(int count) { SetCanPurchase(count >= _data.Dto->CostCount); }

void ShopGridCellView::SetRemainAdCount(int count, std::int64_t remainTime, Callback<> onComplete) {
  SetCanPurchase(count > 0);
  SetBtnText(true, _defaultBtnStr);
  ShowIf(_remainAdCountLabel, count > 0);
  _remainAdCountText->SetText(std::to_string(count));
  // A countdown from an earlier call would go on overwriting the label, so it stops even when
  // videos are left again.
  _timer.Dispose();
  if (count > 0 || remainTime <= 0) return;

  const auto showTime = [this](float seconds) { SetBtnText(true, GetRemainTimeText(seconds)); };
  showTime(static_cast<float>(remainTime));
  _timer.Start(static_cast<float>(remainTime), showTime, onComplete);
}

std::string ShopGridCellView::GetRemainTimeText(float seconds) {
  constexpr float kDay = 86400;
  // Clamped before the cast, so 3661.9 reads 01:01:01 and two days read 24:00:00.
  const std::chrono::seconds whole(static_cast<int>(std::clamp(seconds, 0.f, kDay)));
  const std::chrono::hh_mm_ss time(whole);
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

void ShopGridCellView::ShowCostType(ShopCostType type) const {
  const bool isAd = type == ShopCostType::Ad;
  ShowIf(_btnAdIcon, isAd);
  ShowIf(_btnDollarIcon, type == ShopCostType::Dollar);
  ShowIf(_remainTimeArea, type == ShopCostType::Daily);
  ShowIf(_remainAdCountLabel, isAd);
  ShowIf(_defaultLabel, !isAd);
  ShowIf(_adLabel, isAd);
}

void ShopGridCellView::SetCanPurchase(bool canPurchase) {
  _canPurchase = canPurchase;
  SetInput(canPurchase);
}

}  // namespace Ravelin
