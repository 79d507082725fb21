/*
 * Times frames, without drawing, in which tweens, animators or particle effects do the work. The
 * tween and crowd benchmarks build a fixed population and pass it to StepFrames. The effect
 * benchmark has a loop of its own, as it starts something new in each iteration.
 */
#include <benchmark/benchmark.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Support/TestEngine.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
namespace {

void StepFrames(benchmark::State& state, TestEngine& engine) {
  for ([[maybe_unused]] auto iteration : state) {
    engine.Step();
  }
}

void ThousandTweens(benchmark::State& state, bool arePlaying) {
  TestEngine engine;
  for (int i = 0; i < 1000; ++i) {
    // Endless loops keep all thousand tweens alive through any number of iterations, though one
    // pass takes a second.
    const Tween tween =
        Tween::Move(CreateObject("Mover")->GetTransform(), kUp, 1).SetLoops(Tween::kEndless);
    if (!arePlaying) tween.Pause();
  }
  StepFrames(state, engine);
}
BENCHMARK_CAPTURE(ThousandTweens, Playing, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThousandTweens, Paused, false)->Unit(benchmark::kMicrosecond);

/// A frame of 1,200 bodies of seven parts, posed in every frame or left to be posed when drawn.
void WalkingCrowd(benchmark::State& state, bool isVisualOnly) {
  TestEngine engine;
  engine.Write("Walk.yaml", R"(
parameters: {Velocity: Float, Death: Trigger}
clips:
  Walk:
    loop: true
    tracks:
      Body: {position.y: {bounce: 0.1, cycles: 2}}
      Head: {rotation.z: {swing: 5}}
      Jaw: {rotation.x: {0: 0, 0.5: 20, 1: 0}}
      ArmL: {rotation.x: {swing: 20}}
      ArmR: {rotation.x: {swing: -20}}
      LegL: {rotation.x: {swing: -30}}
      LegR: {rotation.x: {swing: 30}}
states:
  Walk: {speedBy: Velocity, next: {to: Idle, when: Velocity < 0.1}}
  Idle:
any: {to: Idle, when: Death}
)");
  // The doubled braces are fmt's escape for single ones, and only the lone pair takes the flag.
  // The names of the children have to match the tracks in Walk.yaml, or there is nothing for those
  // tracks to move.
  engine.Write("Body.yaml", fmt::format(R"(
components: {{Animator: {{controller: Walk, visualOnly: {}}}}}
children: {{Body: , Head: , Jaw: , ArmL: , ArmR: , LegL: , LegR: }}
)",
                                        isVisualOnly));
  for (int i = 0; i < 1200; ++i) {
    // At 1 the condition Velocity < 0.1 stays false, and nobody sets Death, so the bodies stay in
    // the Walk state.
    Instantiate<Animator>(Template::Load("Body"))->SetFloat("Velocity", 1);
  }
  StepFrames(state, engine);
}
BENCHMARK_CAPTURE(WalkingCrowd, Posed, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WalkingCrowd, VisualOnly, true)->Unit(benchmark::kMicrosecond);

/// The whole life of an effect that no camera looks at.
void UnseenEffect(benchmark::State& state) {
  TestEngine engine;
  const Template splat = Template::Load("Prefabs/Effects/GooSplat");
  for ([[maybe_unused]] auto iteration : state) {
    // An effect starts in every iteration without waiting for earlier ones to end, so those that
    // last longer than a frame overlap. Over many iterations the average then takes in a whole
    // life.
    ParticleSystem::PlayOnce(splat, kUp);
    engine.Step();
  }
}
BENCHMARK(UnseenEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
