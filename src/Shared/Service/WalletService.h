#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// The player's coins and dollars. Neither goes below 0: a removal that cannot be paid does
/// nothing, so callers check the balance first.
class WalletService : public Singleton<WalletService> {
 public:
  void Init();

  const ReadOnlyProperty<int>& Coin() const { return _coin; }
  /// With `isThrottle` a run of pick-ups is saved once, shortly after the last of them.
  void AddCoin(int count, bool isSave = true, bool isThrottle = false);
  void RemoveCoin(int count, bool isSave = true);
  void SetCoin(int count);

  const ReadOnlyProperty<int>& Dollar() const { return _dollar; }
  void AddDollar(int count, bool isSave = true);
  void RemoveDollar(int count, bool isSave = true);
  void SetDollar(int count);

  /// Writes whatever has been left unsaved.
  void Save() { _wallet.Save(); }

 private:
  void Add(int& balance, int count, bool isSave);
  void Remove(int& balance, int count, bool isSave);
  void Change(int& balance, int value, bool isSave);
  void Publish();

  SavedRow<PlayerWalletDTO> _wallet{DBModel::I().Player.PlayerWallet};
  Property<int> _coin;
  Property<int> _dollar;
  Subject<> _onWalletAdded;
};

}  // namespace Ravelin
