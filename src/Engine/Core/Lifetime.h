#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Lifetime;
template <class T>
class Ref;
template <class T>
class TaskOf;

/// Something that goes on until it or its owner ends: a subscription, a timer, a tween, a task.
class Binding {
 public:
  Binding() = default;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  virtual ~Binding() = default;

  bool IsEnded() const { return _isEnded; }
  /// Ends it silently. Safe to repeat, and from inside the binding's own callback.
  void End() {
    if (_isEnded) return;
    _isEnded = true;
    OnEnd();
  }

 protected:
  virtual void OnEnd() {}

 private:
  bool _isEnded = false;
};

/// A handle for ending a binding before its owner does. Dropping or overwriting it ends nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Binding> binding) : _binding(std::move(binding)) {}

  bool IsActive() const;
  void Dispose();

 private:
  std::weak_ptr<Binding> _binding;
};

/// Names a lifetime without keeping it. Slots are reused; the generation tells their users apart.
struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return slot != 0 && Generations()[slot] == generation; }
  bool operator==(const Identity&) const = default;

 private:
  friend class Lifetime;
  static Identity Acquire();
  void Release();

  /// Never destroyed, so that a handle may be tested at any time.
  static std::vector<std::uint32_t>& Generations() {
    [[clang::no_destroy]] static constinit std::vector<std::uint32_t> generations;
    return generations;
  }
};

/// The base of everything that can own bindings and be held through a `Ref`: scene objects,
/// components, singletons, models and scopes. What it owns ends when it does.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime();

  /// Runs a task at once, up to its first wait. It is cancelled when this lifetime ends.
  Subscription Run(TaskOf<void> task);
  /// Makes this an owner of the binding. A binding with several owners ends with the first.
  Subscription Adopt(std::shared_ptr<Binding> binding);

  /// Dead from the moment the lifetime ends.
  Identity GetIdentity() const {
    if (_identity.slot == 0 && !_hasEnded) _identity = Identity::Acquire();
    return _identity;
  }

 protected:
  /// Ends what is owned and turns every `Ref` to this false; what is adopted later ends at once.
  void EndLifetime();
  /// The same, but the lifetime then begins anew.
  void RenewLifetime();

 private:
  std::vector<std::shared_ptr<Binding>> _bindings;
  mutable Identity _identity;
  bool _hasEnded = false;
};

/// An owner for things that must end together, sooner than the object that holds the scope.
class Scope final : public Lifetime {
 public:
  /// Ends everything owned so far. The scope can be used again.
  void Clear() { RenewLifetime(); }
};

/// The parameter through which an owner is named: `this`, a scope or a `Ref`.
/// Nothing starts for an owner that is already gone.
class Owner {
 public:
  Owner(Lifetime* lifetime) : _lifetime(lifetime) {}
  Owner(Lifetime& lifetime) : _lifetime(&lifetime) {}
  template <class T>
  Owner(const Ref<T>& ref) : _lifetime(ref.Get()) {}
  Owner(std::nullptr_t) = delete;

  Subscription Adopt(std::shared_ptr<Binding> binding) const;
  Identity GetIdentity() const { return _lifetime ? _lifetime->GetIdentity() : Identity{}; }
  Lifetime* Get() const { return _lifetime; }

 private:
  Lifetime* _lifetime;
};

/// Appends to a list of bindings. Ended ones are dropped whenever the list would have to grow,
/// which keeps it small at a constant average cost.
template <class T>
void AppendBinding(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> binding) {
  // Declared first, so destroyed last: a binding's destructor may come back to this list.
  std::vector<std::shared_ptr<T>> old;
  if (list.size() == list.capacity()) {
    old.swap(list);
    std::size_t live = 0;
    for (const auto& entry : old) {
      live += entry->IsEnded() ? 0 : 1;
    }
    list.reserve(2 * live + 4);
    for (auto& entry : old) {
      if (!entry->IsEnded()) list.push_back(std::move(entry));
    }
  }
  list.push_back(std::move(binding));
}

}  // namespace Engine
