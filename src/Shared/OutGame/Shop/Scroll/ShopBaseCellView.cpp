/*
 * Fills the entries of the shop's list from ShopData. The base binds the button and sets the id
 * and price; the pack entry extends both Describe and Init, calling the base first.
 */
#include "Shared/OutGame/Shop/Scroll/ShopBaseCellView.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin {

// The no-adverts entry adds nothing to the base, so registering it is all it needs.
REGISTER_COMPONENT(ShopNoAdsCellView);

void ShopBaseCellView::Describe(Fields& fields) {
  fields.Required("_btn", _btn);
  fields.Required("_btnText", _btnText);
}

void ShopBaseCellView::Init(const ShopData& data) {
  _shopId = data.ShopId();
  SetBtnText(true, data.PriceText);
}

void ShopBaseCellView::SetInput(bool enable) { _btn->SetInteractable(enable); }

const Subject<>& ShopBaseCellView::OnClick() const { return _btn->OnClick(); }

void ShopBaseCellView::SetBtnText(bool enable, const std::string& text) const {
  // The text is set even when it is being hidden, so pass the wanted text in both cases.
  _btnText->GetObject().SetActive(enable);
  _btnText->SetText(text);
}

void ShopBaseCellView::NameButton(std::string name) const {
  _btn->GetObject().SetName(std::move(name));
}

void ShopPackCellView::Describe(Fields& fields) {
  // Without this call the button and its text would stay unbound, and the base's Init uses them.
  ShopBaseCellView::Describe(fields);
  fields.Required("_titleText", _titleText);
  fields.Required("_descText", _descText);
}

void ShopPackCellView::Init(const ShopData& data) {
  ShopBaseCellView::Init(data);
  _titleText->SetText(data.Name);
  _descText->SetText(data.Desc);
}

}  // namespace Ravelin
