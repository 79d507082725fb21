// The real game, played by the bot from a new save.

#include <benchmark/benchmark.h>

#include <numeric>
#include <sstream>

#include "Engine/Scene/Scenes.h"
#include "Measures.h"
#include "Playtest/GameView.h"
#include "Playtest/Interpreter.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

constexpr double kFrameBudgetMilliseconds = 8;
constexpr int kPatienceSeconds = 30'000;

/// False, and the benchmark is marked as failed, when the bot does not get there.
bool PlayUntil(benchmark::State& state, SimulatedApp& app, const std::string& condition) {
  std::istringstream script(fmt::format("autoplay {} {}", condition, kPatienceSeconds));
  const bool hasArrived = Playtest::Interpreter(app, /*seed=*/1).RunPart(script, "benchmark");
  if (!hasArrived) state.SkipWithError("The bot did not get there");
  return hasArrived;
}

/// Every frame of the first loop, not drawn, but those of scene loads. The bot's thinking counts
/// towards `speed` alone.
void Campaign(benchmark::State& state) {
  TestApp app;
  if (!PlayUntil(state, app, "scene == InGame")) return;
  // A load is the frame in which the scene changes and starts, and the new scene's first frame,
  // whose first steps meet everything that was just made.
  constexpr int kFramesOfALoad = 2;
  Scope scope;
  int loadFramesLeft = 0;
  Scenes::I().OnLoaded().Subscribe(scope,
                                   [&](const std::string&) { loadFramesLeft = kFramesOfALoad; });
  std::vector<Cost> frames;
  Cost worstLoadFrame;
  app.WrapFrames([&](const auto& runFrame) {
    const Cost cost = CostOf(runFrame);
    if (loadFramesLeft == 0) {
      frames.push_back(cost);
    } else {
      --loadFramesLeft;
      worstLoadFrame.elapsed = std::max(worstLoadFrame.elapsed, cost.elapsed);
      worstLoadFrame.working = std::max(worstLoadFrame.working, cost.working);
    }
  });

  for ([[maybe_unused]] auto iteration : state) {
    if (!PlayUntil(state, app, "loop == 1")) return;
  }
  state.counters["game_s"] = app.Time();
  state.counters["speed"] = benchmark::Counter(app.Time(), benchmark::Counter::kIsRate);
  // Loads also fold the save's log into its file, and so wait for the disk.
  state.counters["worst_load_elapsed_ms"] = worstLoadFrame.elapsed;
  state.counters["worst_load_work_ms"] = worstLoadFrame.working;
  for (const auto& [name, part] :
       {std::pair("elapsed", &Cost::elapsed), {"work", &Cost::working}}) {
    state.counters[fmt::format("worst_{}_ms", name)] = std::ranges::max(frames, {}, part).*part;
    state.counters[fmt::format("late_by_{}", name)] = static_cast<double>(std::ranges::count_if(
        frames, [](double cost) { return cost > kFrameBudgetMilliseconds; }, part));
  }
}
BENCHMARK(Campaign)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The time at which the first loop has the most enemies in a fight.
std::optional<double> FindBusiestMoment(benchmark::State& state) {
  constexpr int kFramesBetweenCounts = 30;
  TestApp app;
  int frame = 0;
  std::pair<size_t, double> busiest;
  app.WrapFrames([&](const auto& runFrame) {
    runFrame();
    if (++frame % kFramesBetweenCounts != 0) return;
    const auto game = Playtest::GameView::Find();
    if (!game || game->Phase() != InGame::GameLoopStateType::Fight) return;
    busiest = std::max(busiest, {game->Enemies().size(), app.Time()});
  });
  if (!PlayUntil(state, app, "loop == 1")) return std::nullopt;
  state.counters["enemies"] = static_cast<double>(busiest.first);
  return busiest.second;
}

/// Logic and drawing of the frames around that moment, which a second run meets again.
void BusiestWaveDrawn(benchmark::State& state) {
  constexpr double kSecondsEachSide = 3;
  constexpr double kWarmUpSeconds = 1;
  const std::optional<double> moment = FindBusiestMoment(state);
  if (!moment) return;
  const double start = *moment - kSecondsEachSide;

  TestApp app({}, Display::Offscreen);
  if (!PlayUntil(state, app, fmt::format("time >= {}", start - kWarmUpSeconds))) return;
  std::vector<double> frames;
  FrameStats most;
  app.WrapFrames([&](const auto& runFrame) {
    const Cost cost = CostOf([&] {
      runFrame();
      const FrameStats drawn = app.Running().Draw();
      most.triangles = std::max(most.triangles, drawn.triangles);
      most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
    });
    if (app.Time() >= start) frames.push_back(cost.elapsed);
  });
  for ([[maybe_unused]] auto iteration : state) {
    if (!PlayUntil(state, app, fmt::format("time >= {}", *moment + kSecondsEachSide))) return;
    state.SetIterationTime(std::reduce(frames.begin(), frames.end()) / frames.size() / 1e3);
  }
  state.counters["at_s"] = *moment;
  state.counters["worst_ms"] = std::ranges::max(frames);
  state.counters["triangles"] = most.triangles;
  state.counters["calls"] = most.drawCalls;
  state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK(BusiestWaveDrawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What is alive at the start of the second, third and fourth loop. The numbers should not grow.
///
/// Each is counted as the loop's first stage has loaded and waits for its first fight, so that the
/// three moments show the same scene. The popup that ends a loop would show whatever the last fight
/// left lying about, which differs from one game to the next.
void ThreeLoops(benchmark::State& state) {
  TestApp app;
  for ([[maybe_unused]] auto iteration : state) {
    for (int loop = 1; loop <= 3; ++loop) {
      if (!PlayUntil(state, app, "field == 1")) return;
      if (!PlayUntil(state, app, "field == 0")) return;
      if (!PlayUntil(state, app, "phase == Intermission")) return;
      state.counters[fmt::format("heap_mb_{}", loop)] = HeapMegabytes();
      state.counters[fmt::format("objects_{}", loop)] = World::I().ObjectCount();
    }
  }
}
BENCHMARK(ThreeLoops)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Ravelin
