/*
 * Measures two costs of 300 bars that stand in the world: stepping the engine with them, and
 * gathering what is needed to draw them. Both benchmarks share the scene that SpawnBars makes. It
 * ends with one step, so the bars' first frame is not timed.
 */
#include <benchmark/benchmark.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Window.h"
#include "Engine/Support/TestEngine.h"

namespace Engine {
namespace {

constexpr int kBars = 300;
constexpr int kBarsInARow = 10;

void SpawnBars(TestEngine& engine) {
  engine.Spawn("{position: [0, 17, -12], rotation: [55, 0, 0], components: {Camera: {}}}");
  engine.Write("Test/Bar.yaml", R"(
    extends: Prefabs/Ui/Bar
    scale: 0.003
    components: {Canvas: {space: World}})");
  for (int i = 0; i < kBars; ++i) {
    // Ten to a row: x runs from -5 to 4 and z from -12 to 17, and both are then halved. The bars
    // get the camera's own tilt of 55 degrees, so they face it squarely.
    const Vec3 place(i % kBarsInARow - 5, 0, i / kBarsInARow - 12);
    Instantiate(Template::Load("Test/Bar"), place * 0.5f, Euler({55, 0, 0}));
  }
  engine.Step();
}

/// What bars that nobody changes add to a frame that is not drawn.
void IdleWorldBars(benchmark::State& state) {
  TestEngine engine;
  SpawnBars(engine);
  for (auto _ : state) {
    engine.Step();
  }
}
BENCHMARK(IdleWorldBars)->Unit(benchmark::kMicrosecond);

/// Turning them into triangles, without the rasteriser's share.
void PaintWorldBars(benchmark::State& state) {
  TestEngine engine;
  Window window({.offscreen = true});
  SpawnBars(engine);
  // Drawing one frame here gives the count of calls and keeps the work of a first draw out of the
  // loop.
  state.counters["calls"] = window.DrawFrame().drawCalls;
  for (auto _ : state) {
    // A new queue for each pass keeps bars from piling up in it. The main camera is the one from
    // SpawnBars, which must have run before.
    DrawQueue queue(*Camera::Main(), std::nullopt);
    Graphics::I().GatherWorld(queue);
  }
}
BENCHMARK(PaintWorldBars)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
