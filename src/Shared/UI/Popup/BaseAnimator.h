#pragma once

#include <string>

#include "Shared/Prelude.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace QM::Shared {

/// Waits until a layer has left the state that it is in now, or has played it to its end.
Wait WaitForAnimation(Ref<Animator> animator, int layerNo);

/// A component that plays the animator of its own object, and can wait for it. Without an animator
/// every animation counts as over at once.
class BaseAnimator : public Component {
 public:
  Task PlayRoutine(std::string stateName, Callback<> callback, std::string layerName = "Base");
  void Play(std::string stateName, Callback<> callback, std::string layerName = "Base");
  void SkipAnimation(const std::string& stateName) const;
  int GetCurrentNameHash() const;

  /// When the animation that plays at waking has ended.
  Callback<> AfterEvent;

 protected:
  void OnWake() override;

 private:
  Task AwaitFirstAnimation();

  Ref<Animator> _animator;
};

}  // namespace QM::Shared
