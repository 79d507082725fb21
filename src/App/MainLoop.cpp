#include "App/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "App/App.h"
#include "Engine/Core/Application.h"

namespace Ravelin {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// How often a minimised game looks whether it is wanted back.
constexpr Seconds kBackgroundPeriod{0.1};

volatile std::sig_atomic_t isQuitSignalled = 0;

SteadyClock::duration FramePeriod(const App& app) {
  const Seconds period = app.IsInBackground()
                             ? kBackgroundPeriod
                             : Seconds(1.0 / Engine::Application::I().TargetFrameRate());
  return std::chrono::duration_cast<SteadyClock::duration>(period);
}

}  // namespace

void CatchQuitSignals() {
  struct sigaction action{};
  action.sa_handler = [](int) { isQuitSignalled = 1; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void RunMainLoop(App& app) {
  auto lastFrame = SteadyClock::now();
  auto nextFrame = lastFrame;
  while (!isQuitSignalled && !app.IsQuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      app.Handle(event);
    }

    const auto now = SteadyClock::now();
    app.Step(Seconds(now - lastFrame).count());
    lastFrame = now;
    if (!app.IsInBackground()) app.Draw();

    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    nextFrame = std::max(nextFrame + FramePeriod(app), SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  app.Quit();
}

}  // namespace Ravelin
