/*
 * Writes a coin count into a text as plain digits; callers pass each new value, as the panel
 * follows no balance itself.
 */
#include "Shared/UI/Panel/WalletPanel.h"

#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin {

REGISTER_COMPONENT(WalletPanel);

void WalletPanel::Describe(Fields& fields) { fields.Required("_coin", _coin); }

void WalletPanel::SetCoin(int coin) const { _coin->SetText(std::to_string(coin)); }

}  // namespace Ravelin
