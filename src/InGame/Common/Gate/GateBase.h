#pragma once

#include "InGame/Common/Attackable.h"

namespace Ravelin::InGame {

/// A gate, which enemies can beat on while it is closed.
class GateBase : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("_attackable", _attackable); }
  const Ref<Attackable>& GetAttackable() const { return _attackable; }

  virtual void Init() { SetEvent(); }
  virtual Task Open(bool isInstant);
  virtual Task Close(bool isInstant);

 protected:
  virtual void SetEvent();
  /// Only while it is closed.
  virtual void OnDamageTaken() {}

 private:
  Ref<Attackable> _attackable;
  bool _isOpened = false;
};

}  // namespace Ravelin::InGame
