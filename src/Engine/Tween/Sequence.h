#pragma once

#include <functional>

#include "Engine/Tween/Tween.h"

namespace Engine {

/// A tween made of other tweens, waits and calls. It starts when it is played, runs on its own
/// clock whatever its steps say, and loops only by restarting. An endless step makes it endless.
///
///     _collapse = Sequence(this)
///                     .Append(Tween::LocalMoveY(_mesh, -3, 2))
///                     .Insert(0, Tween::ShakePosition(_mesh, 2))
///                     .AppendCallback([this] { _dust->Stop(); })
///                     .Play();
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner target);

  /// After everything so far. A speed-based tween measures its way now, not when its turn comes.
  Sequence Append(const Tween& tween) const;
  /// At a time from the start.
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> call) const;

 private:
  /// Lets `place` add the step, or ends the step when the sequence is gone.
  template <class Place>
  Sequence Add(const std::shared_ptr<TweenState>& step, Place place) const;
};

}  // namespace Engine
