#pragma once

#include <functional>
#include <optional>
#include <string>

#include "App/App.h"

namespace Ravelin {

/// Runs the real app on simulated time, as fast as the processor allows, and starts it again on the
/// same data folder. Time stands still while a download is under way, so runs repeat exactly.
class SimulatedApp {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// Is given each frame to run, and can measure it or look at what it left.
  using FrameWrapper = std::function<void(const std::function<void()>& runFrame)>;

  /// The app is not started yet.
  SimulatedApp(AppOptions options, AppSettings settings);

  void Start();
  /// Ends the app as closing its window does.
  void Quit();
  /// Ends the app as a power cut does: nothing that it writes from here on is kept.
  void Kill();
  /// Quits the app if it is running, and starts it.
  void Restart();
  bool IsStarted() const { return _app.has_value(); }

  /// Once the game has asked to quit, no more frames run.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// Steps until `condition` holds, and returns whether it did within `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
  /// Simulated real seconds, over all starts.
  double Time() const { return static_cast<double>(_frames) * kFrameSeconds; }
  void WrapFrames(FrameWrapper wrapper) { _wrapper = std::move(wrapper); }

  void Background() { Running().EnterBackground(); }
  void Foreground() { Running().EnterForeground(); }

  /// Changes a setting of the running app and of later starts.
  void Set(const std::string& key, const std::string& value);

  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
  /// Include "Platform/Sandbox/Sandboxes.h" to use it.
  Platform::Sandboxes& Sandbox() { return Running().Sandbox(); }
  /// Throws when the app is not started.
  App& Running();

 private:
  void End();

  AppOptions _options;
  AppSettings _settings;
  std::optional<App> _app;
  FrameWrapper _wrapper = [](const auto& runFrame) { runFrame(); };
  std::int64_t _frames = 0;
  std::int64_t _clockAtStart = 0;
};

}  // namespace Ravelin
