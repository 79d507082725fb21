/*
 * Times a whole offscreen frame, drawn and presented, of a meadow with a hundred copies of one
 * small model under a tilted camera. The arguments change only the samples and the shadows, so the
 * rows can be compared with each other.
 */
#include <benchmark/benchmark.h>

#include "Engine/Render/Window.h"
#include "Engine/Support/TestEngine.h"

namespace Engine {
namespace {

constexpr int kWalkers = 100;
constexpr int kWalkersInARow = 7;

/// Six parts, 344 triangles.
constexpr std::string_view kWalker = R"(
parts:
  Body:
    shapes: [{box: [0.6, 0.6, 0.4], base: [0, 0.45, 0], bevel: 0.08}]
    parts:
      Head: {shapes: [{ico: 0.35, detail: 1, base: [0, 1.05, 0]}, {box: 0.4, base: [0, 1.5, 0]}]}
      ArmL: {mirror: true, shapes: [{capsule: [0.11, 0.55], sides: 8, at: [-0.4, 0.8, 0]}]}
  LegL: {mirror: true, shapes: [{cylinder: [0.12, 0.5], sides: 11, base: [-0.15, 0, 0]}]}
)";

/// A dressed field with a crowd on it, drawn to the end at the reference size.
void DrawBusyFrame(benchmark::State& state) {
  TestEngine engine;
  Window window(
      {.offscreen = true, .multisampling = state.range(0), .shadows = state.range(1) != 0});
  engine.Write("Models/Walker.yaml", kWalker);
  engine.Spawn("{position: [0, 17, -12], rotation: [55, 0, 0], components: {Camera: {}}}");
  Instantiate(Template::Load("Models/Farm/Meadow"));
  for (int i = 0; i < kWalkers; ++i) {
    // Remainder and integer division make rows of seven: x runs from -3 to 3 and z from -6 to 8.
    // The last walker, 99, gets x = 1 - 3 = -2 and z = 14 - 6 = 8, before both are spread by 1.2.
    const Vec3 place(i % kWalkersInARow - 3, 0, i / kWalkersInARow - 6);
    Instantiate(Template::Load("Models/Walker"), place * 1.2f);
  }

  FrameStats stats = window.DrawFrame();
  window.Present();  // The first frame compiles the shaders.
  for (auto _ : state) {
    stats = window.DrawFrame();
    window.Present();
  }
  state.counters["triangles"] = stats.triangles;
  state.counters["calls"] = stats.drawCalls;
}
// The CPU column covers the threads of the whole process, while wall-clock time decides how many
// iterations run.
BENCHMARK(DrawBusyFrame)
    ->ArgNames({"samples", "shadows"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({4, 1})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
