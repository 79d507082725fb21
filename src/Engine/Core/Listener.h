#pragma once

#include <functional>
#include <utility>

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// A binding that holds a function. What the function captured is released as soon as the binding
/// has ended and no call of it is under way.
template <class... Args>
class Listener : public Binding {
 public:
  explicit Listener(std::function<void(Args...)> function) : _function(std::move(function)) {}

  /// Does nothing once ended. The caller must keep the listener alive during the call.
  void Call(Args... args) {
    if (IsEnded()) return;
    ++_callDepth;
    _function(args...);
    --_callDepth;
    if (IsEnded()) Release();
  }

 protected:
  void OnEnd() override { Release(); }

 private:
  void Release() {
    if (_callDepth == 0) std::exchange(_function, nullptr);
  }

  std::function<void(Args...)> _function;
  int _callDepth = 0;
};

}  // namespace Engine
