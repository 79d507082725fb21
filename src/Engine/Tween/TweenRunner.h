#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Singleton.h"

namespace Engine {

class TweenState;

/// Advances the tweens that are playing, in the order in which they began to, and knows which
/// tweens each target has.
class TweenRunner : public Singleton<TweenRunner> {
 public:
  TweenRunner();

  /// One enlisted during the tween phase is first advanced in the next frame.
  void Enlist(std::shared_ptr<TweenState> tween) { _playing.push_back(std::move(tween)); }

  void SetTarget(const std::shared_ptr<TweenState>& tween, Identity target);
  /// Those that have not ended, the oldest first.
  std::vector<std::shared_ptr<TweenState>> TweensOf(Identity target) const;

  /// Shakes may move colliders, so they do not share the source whose use depends on drawing.
  Random& ShakeRandom() { return _shakeRandom; }

 private:
  struct Target {
    Identity identity;
    std::vector<std::weak_ptr<TweenState>> tweens;
  };

  void Update();
  /// Lets go of the lists of some of the targets that have ended. A weak handle to a tween holds on
  /// to the whole of its memory, and a slot may wait long before another target takes it up.
  void SweepEndedTargets();

  std::vector<std::shared_ptr<TweenState>> _playing;
  std::vector<Target> _targets;  // By the identity's slot.
  std::size_t _nextSwept = 0;
  Random _shakeRandom;
};

}  // namespace Engine
