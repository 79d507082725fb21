/*
 * Puts a purchase question on screen from a prefab and passes on one answer. The two buttons are
 * merged into a single stream of true or false, of which only the first click counts. That click
 * destroys the sheet and then calls back.
 */
#include "Platform/Sandbox/PurchaseSheet.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Platform/StoreProduct.h"

namespace Platform {

using namespace Engine;

REGISTER_COMPONENT(PurchaseSheet);

void PurchaseSheet::Open(const StoreProduct& product, Callback<bool> onAnswer) {
  const auto sheet = Instantiate<PurchaseSheet>(Template::Load("Prefabs/Sandbox/PurchaseSheet"));
  KeepAcrossLoads(sheet->GetObject());
  sheet->_product->SetText(product.localizedTitle);
  sheet->_price->SetText(product.localizedPriceString);

  const auto answers = Merge(sheet->_buy->OnClick().Select([] { return true; }),
                             sheet->_cancel->OnClick().Select([] { return false; }));
  // Both captures are copies, since the click comes after Open has returned and its locals are
  // gone.
  answers.First().Subscribe(sheet, [sheet, onAnswer](bool isBuying) {
    Destroy(sheet->GetObject());
    onAnswer(isBuying);
  });
}

void PurchaseSheet::Describe(Fields& fields) {
  fields.Required("_product", _product);
  fields.Required("_price", _price);
  fields.Required("_buy", _buy);
  fields.Required("_cancel", _cancel);
}

}  // namespace Platform
