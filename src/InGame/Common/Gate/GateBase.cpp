#include "InGame/Common/Gate/GateBase.h"

namespace Ravelin::InGame {

void GateBase::SetEvent() {
  _attackable->OnDamageTaken.Subscribe(this, [this] {
    if (!_isOpened) OnDamageTaken();
  });
}

Task GateBase::Open(bool /*isInstant*/) {
  _isOpened = true;
  co_return;
}

Task GateBase::Close(bool /*isInstant*/) {
  _isOpened = false;
  co_return;
}

}  // namespace Ravelin::InGame
