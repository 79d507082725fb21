#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// A model that can be paused.
class PausableModel : public Model {
 public:
  virtual void Dispose() {}

  const ReadOnlyProperty<bool>& IsPause() const { return _isPause; }
  virtual void SetPause(bool isPause) { _isPause.Set(isPause); }

 private:
  Property<bool> _isPause;
};

}  // namespace Ravelin
