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
  /// Plays a state of the first layer from its start, waits for its end, then calls back.
  Task PlayRoutine(std::string stateName, Callback<> callback);
  /// The same on the layer of that name.
  Task PlayRoutine(std::string stateName, std::string layerName, Callback<> callback);
  void Play(std::string stateName, Callback<> callback);
  void Play(std::string stateName, std::string layerName, Callback<> callback);
  void SkipAnimation(const std::string& stateName) const;
  int GetCurrentNameHash() const;

  /// When the animation that plays at waking has ended.
  Callback<> AfterEvent;

 protected:
  void OnWake() override;

 private:
  Task AwaitFirstAnimation();
  Task PlayOnLayer(std::string stateName, int layer, Callback<> callback);

  Ref<Animator> _animator;
};

}  // namespace QM::Shared
