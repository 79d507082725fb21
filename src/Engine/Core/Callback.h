#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// A function to keep and call later. Calling it does nothing when it is empty or its owner is
/// gone.
///
///     _skin->PlayDeath({this, [this] { Destroy(GetObject()); }});
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <std::invocable<Args...> Function>
  Callback(Owner owner, Function function)
      : _owner(owner.GetIdentity()),
        _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

  explicit operator bool() const { return _owner.IsAlive(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = _function;  // The call may overwrite or destroy this callback.
    (*function)(std::forward<Args>(args)...);
  }

 private:
  Identity _owner;
  std::shared_ptr<std::function<void(Args...)>> _function;
};

}  // namespace Engine
