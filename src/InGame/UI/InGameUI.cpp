/*
 * Gives the canvas the main camera and passes each wallet balance to its own indicator, so the
 * wallet service stays the one source of the amounts shown.
 */
#include "InGame/UI/InGameUI.h"

#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "InGame/UI/WalletIndicator.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

namespace {

// The indicator owns the subscription, which ties the updates to the object they write to.
void Follow(const ReadOnlyProperty<int>& balance, Ref<WalletIndicator> indicator) {
  balance.Subscribe(indicator, [indicator](int amount) { indicator->SetAmount(amount); });
}

}  // namespace

REGISTER_COMPONENT(InGameUI);

void InGameUI::Describe(Fields& fields) {
  fields.Required("_canvas", _canvas);
  fields("_coinIndicator", _coinIndicator);
  fields("_dollarIndicator", _dollarIndicator);
}

void InGameUI::Init(std::shared_ptr<InGameModel> model) {
  VM::Init(std::move(model));
  _canvas->SetWorldCamera(Camera::Main());
}

void InGameUI::SetEvent() {
  Follow(WalletService::I().Coin(), _coinIndicator);
  Follow(WalletService::I().Dollar(), _dollarIndicator);
}

}  // namespace Ravelin::InGame
