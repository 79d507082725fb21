/*
 * Keeps the coin and dollar balances in a saved row and mirrors them in two observable properties.
 * Adding, removing and setting all end in Change, which writes the row, saves if asked and then
 * publishes, so subscribers hear of a balance after its save. Init must run first, as it publishes
 * the stored balances and sets up the delayed save.
 */
#include "Shared/Service/WalletService.h"

#include <algorithm>

#include "Shared/Utility/Saturate.h"

namespace Ravelin {
namespace {

constexpr float kSaveDelay = 0.5f;

}  // namespace

void WalletService::Init() {
  Publish();
  _onWalletAdded.Debounce(kSaveDelay).Subscribe(this, [this] { Save(); });
}

void WalletService::AddCoin(int count, bool isSave, bool isThrottle) {
  // Each emit restarts the half-second wait, and `isSave` is then ignored. The coins themselves
  // are added at once, so the late save includes them.
  if (isThrottle) _onWalletAdded.Emit();
  Add(_wallet->Coin, count, isSave && !isThrottle);
}

void WalletService::RemoveCoin(int count, bool isSave) { Remove(_wallet->Coin, count, isSave); }

void WalletService::SetCoin(int count) { Change(_wallet->Coin, count, true); }

void WalletService::AddDollar(int count, bool isSave) { Add(_wallet->Dollar, count, isSave); }

void WalletService::RemoveDollar(int count, bool isSave) { Remove(_wallet->Dollar, count, isSave); }

void WalletService::SetDollar(int count) { Change(_wallet->Dollar, count, true); }

void WalletService::Add(int& balance, int count, bool isSave) {
  // A negative count adds nothing, and a sum too large for int stays at the limit.
  Change(balance, SaturatingAdd(balance, std::max(count, 0)), isSave);
}

void WalletService::Remove(int& balance, int count, bool isSave) {
  // With a balance of 5, removing 5 leaves 0 and removing 6 changes nothing.
  if (count > 0 && count <= balance) Change(balance, balance - count, isSave);
}

void WalletService::Change(int& balance, int value, bool isSave) {
  balance = std::max(value, 0);
  if (isSave) Save();
  Publish();
}

void WalletService::Publish() {
  _coin.Set(_wallet->Coin);
  _dollar.Set(_wallet->Dollar);
}

}  // namespace Ravelin
