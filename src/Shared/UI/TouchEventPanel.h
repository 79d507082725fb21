#pragma once

#include "Engine/Ui/Pointer/PointerHandler.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Passes on the raw touches of its graphic, unless it is locked.
class TouchEventPanel final : public PointerHandler {
 public:
  using Action = Callback<const PointerEvent&>;

  void OnPointerDown(const PointerEvent& event) override { Relay(BeganEvent, event); }
  void OnDrag(const PointerEvent& event) override { Relay(MoveEvent, event); }
  void OnPointerUp(const PointerEvent& event) override { Relay(EndEvent, event); }

  Action BeganEvent;
  Action MoveEvent;
  Action EndEvent;
  bool IsLock = false;

 private:
  void Relay(const Action& action, const PointerEvent& event) const {
    if (!IsLock) action(event);
  }
};

}  // namespace Ravelin
