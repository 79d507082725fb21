#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// Thrown when an empty `Ref`, or one whose target is gone, is used.
class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;

  [[noreturn]] static void Throw(Identity identity, const char* where);
};

/// A weak handle to a scene object, a component or any other `Lifetime`. It tests false once its
/// target is destroyed, and throws when used then. As cheap to copy as two pointers.
///
/// Two handles are equal when they were made from the same target, alive or not; so a handle to a
/// destroyed object differs from an empty one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : _target(target), _identity(target ? target->GetIdentity() : Identity{}) {}
  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Lifetime>
  Ref(U& target) : Ref(&target, target.GetIdentity()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get(), other.GetIdentity()) {}
  /// For a part of something, such as an interface of a component, that lives as long as it does.
  Ref(T* target, Identity identity) : _target(target), _identity(identity) {}

  explicit operator bool() const { return _identity.IsAlive(); }
  /// Null when there is no target. Do not keep the pointer.
  T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_identity.IsAlive()) MissingReference::Throw(_identity, __PRETTY_FUNCTION__);
    return _target;
  }

  /// The target as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    U* converted = dynamic_cast<U*>(Get());
    return converted ? Ref<U>(converted, _identity) : Ref<U>();
  }

  Identity GetIdentity() const { return _identity; }

  bool operator==(const Ref& other) const { return _identity == other._identity; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _identity == other.GetIdentity();
  }
  /// Write `!ref`, which also covers a destroyed target.
  bool operator==(std::nullptr_t) const = delete;

 private:
  T* _target = nullptr;
  Identity _identity;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Lifetime> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine
