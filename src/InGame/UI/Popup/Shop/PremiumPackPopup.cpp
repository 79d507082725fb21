/*
 * Fills the view with the premium pack and its optional limited offer.
 */
#include "InGame/UI/Popup/Shop/PremiumPackPopup.h"

namespace Rezoz::Popup {

REGISTER_COMPONENT(PremiumPackPopup);

void PremiumPackPopup::Describe(Fields& fields) {
  PackPopup::Describe(fields);
  fields.Required("_view", _view);
}

void PremiumPackPopup::Init(const ShopData& premiumPack,
                            const std::optional<ShopData>& limitedPremiumPack, float coinBonusRate,
                            const std::string& limitedTerm) {
  _view->Init(premiumPack, limitedPremiumPack, coinBonusRate, limitedTerm);
  // The cool-down goes by the shop ID of the lasting pack, even when a limited one is offered.
  InitFor(premiumPack);
}

}  // namespace Rezoz::Popup
