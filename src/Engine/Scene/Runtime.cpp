#include "Engine/Scene/Runtime.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"

namespace Engine {

Runtime::Runtime(std::uint64_t seed) {
  Time::Reset();
  Random::Seed(seed);
  // Made first, so that they outlast every other singleton.
  FrameLoop::I();
  World::I();
}

Runtime::~Runtime() {
  try {
    Scenes::I().Unload(/*withSurvivors=*/true);
  } catch (const std::exception& error) {
    Log::Error("while shutting down: {}", error.what());
  }
  SingletonBase::DestroyAll();
  Time::Reset();
}

void Runtime::Step(double realDelta) {
  FrameLoop& loop = FrameLoop::I();
  World& world = World::I();
  // Whatever was made since the last chance starts before it can get a call.
  const auto runStream = [&](Phase phase) {
    world.RunStarts();
    loop.RunPhase(phase);
  };

  Time::BeginFrame(realDelta);
  loop.RunPhase(Phase::Input);
  loop.RunPhase(Phase::Platform);
  while (Time::TakeFixedStep()) {
    runStream(Phase::FixedStreams);
    runStream(Phase::Physics);
  }
  runStream(Phase::FrameStreams);
  loop.RunPhase(Phase::Timers);
  loop.RunPhase(Phase::Tweens);
  loop.RunPhase(Phase::Animators);
  runStream(Phase::LateStreams);
  loop.RunPhase(Phase::Cameras);
  world.RunDestructions();
  if (Scenes::I().ChangeIfDue()) {
    // This frame's picture is the new scene's first: it must show it started and through its own
    // live camera, not as its templates left it. Its tweens take their first look without moving
    // on, so that what a start hook set at once (a tween of no length) shows, and nothing else
    // gets this frame's time twice.
    world.RunStarts();
    {
      const struct Still {
        Still() { Time::HoldStill(true); }
        ~Still() { Time::HoldStill(false); }
        Still(const Still&) = delete;
        Still& operator=(const Still&) = delete;
      } still;
      loop.RunPhase(Phase::Tweens);
    }
    loop.RunPhase(Phase::Cameras);
  }
  loop.RunPhase(Phase::Settle);
}

}  // namespace Engine
