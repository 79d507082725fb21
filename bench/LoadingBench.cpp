#include <benchmark/benchmark.h>

#include "Engine/Scene/Scenes.h"
#include "Measures.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

/// Runs and draws every frame up to the first one of the game, as the real program does. The frame
/// that changes the scene also starts it, so its picture is the game's first.
void DrawUntilInGame(SimulatedApp& app) {
  while (Scenes::I().ActiveName() != "InGame") {
    app.Step();
    app.Running().Draw();
  }
}

void FirstStart(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    std::optional<TestApp> app;
    const Cost cost = CostOf([&] {
      DrawUntilInGame(app.emplace(std::initializer_list<TestApp::Setting>{}, Display::Offscreen));
    });
    state.SetIterationTime(cost.elapsed / 1e3);
    state.counters["frames"] = app->Time() / SimulatedApp::kFrameSeconds;
  }
}
BENCHMARK(FirstStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void LaterStart(benchmark::State& state) {
  TestApp app({}, Display::Offscreen);
  DrawUntilInGame(app);
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    app.Quit();
    state.ResumeTiming();
    app.Start();
    DrawUntilInGame(app);
  }
}
BENCHMARK(LaterStart)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From the request to the first picture of the new scene, and what fifty reloads leave behind.
void SceneReload(benchmark::State& state) {
  constexpr double kSecondsToSettle = 3;
  TestApp app({}, Display::Offscreen);
  DrawUntilInGame(app);
  const auto reload = [&] {
    const Cost cost = CostOf([&] {
      Scenes::I().Reload();
      app.Step();
      app.Running().Draw();
    });
    app.Wait(kSecondsToSettle);
    return cost;
  };
  reload();
  const double heapBefore = HeapMegabytes();
  const auto objectsBefore = static_cast<double>(World::I().ObjectCount());

  for ([[maybe_unused]] auto iteration : state) {
    state.SetIterationTime(reload().elapsed / 1e3);
  }
  state.counters["heap_growth_mb"] = HeapMegabytes() - heapBefore;
  state.counters["object_growth"] = static_cast<double>(World::I().ObjectCount()) - objectsBefore;
  state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK(SceneReload)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ravelin
