#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/MVVM/VM.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

class CharacterPreview;

/// What both halves of the inventory keep while the panel is shown.
class BaseInventoryModel : public Model {
 public:
  Subscription MonitorCoinChangeStream;
  Subscription MonitorDollarChangeStream;
};

/// One half of the inventory: it refreshes itself whenever the wallet changes.
template <class T>
class BaseInventoryVM : public VM<T> {
 public:
  virtual void Refresh() = 0;
  void SetCharacterPreview(Ref<CharacterPreview> preview) { _characterPreview = preview; }

  /// Also refreshes at once.
  void SubscribeMonitorCurrencyChangeStream() {
    DisposeMonitorCurrencyChangeStream();
    const WalletService& wallet = WalletService::I();
    const auto refresh = [this] { Refresh(); };
    this->_prop->MonitorCoinChangeStream = wallet.Coin().Subscribe(this, refresh);
    this->_prop->MonitorDollarChangeStream = wallet.Dollar().Subscribe(this, refresh);
  }

  void DisposeMonitorCurrencyChangeStream() {
    this->_prop->MonitorCoinChangeStream.Dispose();
    this->_prop->MonitorDollarChangeStream.Dispose();
  }

 protected:
  Ref<CharacterPreview> _characterPreview;
};

}  // namespace Ravelin::InGame
