/*
 * Fills the premium pack's card, which has two buy buttons. The four-value Init runs the inherited
 * one first, then writes the permanent price, the coin bonus and the limited offer; clicks on the
 * second button come out through OnClickLimited.
 */
#include "Shared/OutGame/Shop/Scroll/ShopPremiumPackCellView.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"
#include "InGame/UI/Popup/Shop/TwinkleView.h"

namespace Ravelin {

REGISTER_COMPONENT(ShopPremiumPackCellView);

void ShopPremiumPackCellView::Describe(Fields& fields) {
  ShopPackCellView::Describe(fields);
  fields.Required("_limitedBtn", _limitedBtn);
  fields.Required("_limitedBtnText", _limitedBtnText);
  fields.Required("_coinBonusRate", _coinBonusRate);
  fields.Required("twinkle", _twinkle);
}

void ShopPremiumPackCellView::Init(const ShopData& premiumPack,
                                   const std::optional<ShopData>& limitedPremiumPack,
                                   float coinBonusRate, const std::string& limitedTerm) {
  Init(premiumPack);
  // Set after the inherited Init, so this longer text is the one that stays.
  SetBtnText(true, premiumPack.PriceText + " / forever");
  _coinBonusRate->SetText(fmt::format("×{0}", coinBonusRate));
  // An offer that is absent and one that can't be bought look the same: the second button is
  // hidden.
  if (limitedPremiumPack && limitedPremiumPack->CanPurchase) {
    _limitedBtn->GetObject().SetActive(true);
    _limitedBtnText->SetText(limitedPremiumPack->PriceText + " / " + limitedTerm);
  } else {
    DisableLimited();
  }
  _twinkle->Play();
}

const Subject<>& ShopPremiumPackCellView::OnClickLimited() const { return _limitedBtn->OnClick(); }

void ShopPremiumPackCellView::DisableLimited() const { _limitedBtn->GetObject().SetActive(false); }

}  // namespace Ravelin
