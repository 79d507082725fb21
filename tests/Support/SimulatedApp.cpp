/*
 * Drives one App at a time in frames of fixed length, and carries the options, settings, frame
 * count and clock from one start to the next. Quit and Kill both finish in End, which saves the
 * time of day before it destroys the app. Waiting is nothing but stepping, so it takes simulated
 * time and not real time.
 */
#include "Support/SimulatedApp.h"

#include <cmath>

#include "Engine/Net/Http.h"
#include "Engine/Support/TempFolder.h"
#include "Platform/Sandbox/Sandboxes.h"

namespace Ravelin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClockStart = "2030-1-15 12:00:00";
constexpr std::uint64_t kDefaultSeed = 1;

std::int64_t FramesIn(double seconds) {
  // Rounds, since a division such as 0.1 by 1/60 may fall just short of 6 and would lose a frame
  // if cut off.
  return std::llround(seconds / SimulatedApp::kFrameSeconds);
}

}  // namespace

SimulatedApp::SimulatedApp(AppOptions options, AppSettings settings)
    : _options(std::move(options)), _settings(std::move(settings)) {
  if (!_options.seed) _options.seed = kDefaultSeed;
}

void SimulatedApp::Start() {
  if (!_settings.clockStart) _settings.Set("device.clock", kClockStart);
  // Kept for End, which can tell by it whether a test has set another clock since.
  _clockAtStart = *_settings.clockStart;
  _app.emplace(_options, _settings);
}

void SimulatedApp::Quit() {
  if (!_app) return;
  _app->Quit();
  End();
}

void SimulatedApp::Kill() {
  if (!_app) return;
  // Destructors have to run in this process, and may save: the folder is put back afterwards.
  const Engine::TempFolder snapshot;
  fs::copy(DataFolder(), snapshot.Path(), fs::copy_options::recursive);
  End();
  fs::copy(snapshot.Path(), DataFolder(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void SimulatedApp::Restart() {
  Quit();
  Start();
}

void SimulatedApp::Step(int frames) {
  App& app = Running();
  for (int frame = 0; frame < frames; ++frame) {
    // Counted even when the app has asked to quit, so Time goes on and a Wait still ends.
    ++_frames;
    if (app.IsQuitRequested()) continue;
    // Downloads finish before the frame runs, so the speed of the real transfer doesn't decide
    // which frame sees the result.
    Engine::Http::I().FinishDownloads();
    _wrapper([&app] { app.Step(kFrameSeconds); });
  }
}

void SimulatedApp::Wait(double seconds) {
  for (auto frames = FramesIn(seconds); frames > 0; --frames) {
    Step();
  }
}

bool SimulatedApp::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and after the last: one second allows 60 frames
  // and 61 tests. When it holds at once, no frame runs.
  for (auto frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void SimulatedApp::Set(const std::string& key, const std::string& value) {
  _settings.Set(key, value);
  if (_app) _app->Settings().Set(key, value);
}

App& SimulatedApp::Running() {
  if (!_app) throw std::logic_error("The app is not started");
  return *_app;
}

// Needs a running app, as Sandbox() throws without one; both callers check that first.
void SimulatedApp::End() {
  // The next start goes on from this time of day, unless another has been set meanwhile.
  if (_settings.clockStart == _clockAtStart) _settings.clockStart = Sandbox().clock.LocalSeconds();
  _app.reset();
}

}  // namespace Ravelin
