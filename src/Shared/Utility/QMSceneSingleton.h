#pragma once

#include "Shared/Prelude.h"

namespace Ravelin {

/// A scene component that is reachable from anywhere. A class that overrides Describe or OnWake
/// calls this one's too.
template <class T>
class QMSceneSingleton : public Component {
 public:
  /// The first active one in the scene; empty when there is none.
  static Ref<T> Instance() {
    if (!_instance) _instance = FindComponent<T>();
    return _instance;
  }

  void Describe(Fields& fields) override { fields("IsDontDestroy", IsDontDestroy); }

  /// On: the first copy survives scene loads, and later copies destroy their whole objects.
  /// Off: it lives and dies with its scene.
  bool IsDontDestroy = true;

 protected:
  void OnWake() override {
    if (!IsDontDestroy) return;
    if (Instance().Get() == this) {
      KeepAcrossLoads(GetObject());
    } else {
      Destroy(GetObject());
    }
  }

 private:
  friend T;
  QMSceneSingleton() = default;

  static inline Ref<T> _instance;
};

}  // namespace Ravelin
