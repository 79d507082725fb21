#pragma once

#include <cstddef>
#include <memory>

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// What all singletons share: the order in which they were made.
class SingletonBase : public Lifetime {
 public:
  /// Destroys every singleton, the youngest first. `Runtime` does so when it ends.
  static void DestroyAll();
  /// How many live now. Outside a `Runtime` there should be none.
  static std::size_t Count();

 protected:
  /// `forget` empties the singleton's slot.
  static void Keep(std::unique_ptr<SingletonBase> singleton, void (*forget)());
};

/// A process-wide object, made at first use and destroyed with the `Runtime`. A singleton outlives
/// those whose constructors used it.
template <class T>
class Singleton : public SingletonBase {
 public:
  static T& I() {
    if (!_instance) Create();
    return *_instance;
  }

  /// Whether it has been made; for destructors, which should not bring one back.
  static bool Exists() { return _instance != nullptr; }

 private:
  friend T;
  Singleton() = default;

  [[gnu::noinline]] static void Create() {
    auto made = std::make_unique<T>();
    _instance = made.get();
    Keep(std::move(made), [] { _instance = nullptr; });
  }

  static inline T* _instance = nullptr;
};

}  // namespace Engine
