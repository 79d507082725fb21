/*
 * Fills the view with the starter pack and gives the base the same data for its cool-down.
 */
#include "InGame/UI/Popup/Shop/StarterPackPopup.h"

namespace Rezoz::Popup {

REGISTER_COMPONENT(StarterPackPopup);

void StarterPackPopup::Describe(Fields& fields) {
  PackPopup::Describe(fields);
  fields.Required("_view", _view);
}

void StarterPackPopup::Init(const ShopData& data) {
  _view->Init(data);
  InitFor(data);
}

}  // namespace Rezoz::Popup
