#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Listener.h"
#include "Engine/Core/Singleton.h"

namespace Engine {

/// The parts of a frame, in their order. Start hooks run after `Platform`; destruction and the
/// scene change after `Cameras`. A new scene starts with the change, then runs `Tweens` with no
/// time passing and `Cameras` once more. Drawing follows the frame and is no phase: it changes
/// nothing.
enum class Phase {
  Input,
  Platform,
  FixedStreams,  ///< Once for each fixed step, as is `Physics`.
  Physics,
  FrameStreams,
  Timers,  ///< Also routines and tasks.
  Tweens,
  Animators,
  LateStreams,
  Cameras,
  Settle,  ///< After the scene change, for what follows from the finished frame: layout,
           ///< visibility.
};

/// A function that is called in one phase of every frame, unless it is asleep.
///
/// What a phase reads of a call fits in one cache line, as crowds have thousands of them.
class alignas(64) FrameCall : public Listener<> {
 public:
  FrameCall(Phase phase, std::function<void()> function)
      : Listener(std::move(function)), _phase(phase) {}

  /// A call starts asleep, and costs nothing while it is. When woken it joins the end of its phase.
  static void SetAwake(const std::shared_ptr<FrameCall>& call, bool isAwake);

 private:
  friend class FrameLoop;

  Phase _phase;
  bool _isAwake = false;
  bool _isListed = false;
};

/// Holds what is called in each phase. Engine systems hook themselves in here; components use
/// `Component::EveryFrame` and its relatives, which also follow the object's active flag.
class FrameLoop : public Singleton<FrameLoop> {
 public:
  /// Calls run in the order of subscription. One made during its own phase waits for the next run.
  Subscription Every(Phase phase, Owner owner, std::function<void()> function);

 private:
  friend class FrameCall;
  friend class Runtime;
  using Calls = std::vector<std::shared_ptr<FrameCall>>;

  Calls& CallsOf(Phase phase) { return _calls[static_cast<std::size_t>(phase)]; }
  void RunPhase(Phase phase);

  std::array<Calls, static_cast<std::size_t>(Phase::Settle) + 1> _calls;
};

}  // namespace Engine
