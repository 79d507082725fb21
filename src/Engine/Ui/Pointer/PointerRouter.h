#pragma once

#include <map>

#include "Engine/Core/Singleton.h"
#include "Engine/Input/Touch.h"
#include "Engine/Ui/Pointer/PointerHandler.h"

namespace Engine {

/// Hands each finger to the widget that it landed on, and the wheel to the one under the mouse.
class PointerRouter : public Singleton<PointerRouter> {
 public:
  PointerRouter();

 private:
  struct Press {
    Ref<PointerHandler> handler;
    PointerEvent event;
  };

  void Begin(const Touch& touch);
  void Move(const Touch& touch);
  void End(const Touch& touch);
  void Turn(const WheelTurn& turn);
  /// Who takes the finger away from the handler that has it, if anyone.
  Ref<PointerHandler> FindThief(const Press& press) const;
  bool IsHeld(const Ref<PointerHandler>& handler) const;

  /// By finger. Handlers may do anything, so no entry is referred to across a call of one.
  std::map<int64_t, Press> _presses;
};

}  // namespace Engine
