/*
 * Keeps the open flag and lets damage reach the subclass's reaction and the hit sound only while
 * the gate is shut. Subclasses await these versions before they swing.
 */
#include "InGame/Common/Gate/GateBase.h"

#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

void GateBase::SetEvent() {
  _attackable->OnDamageTaken.Subscribe(this, [this] {
    if (_isOpened) return;
    OnDamageTaken();
    if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("hit_structure");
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
