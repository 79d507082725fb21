#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "App/AppSettings.h"
#include "Engine/Render/FrameStats.h"

union SDL_Event;

namespace Platform {
struct Sandboxes;
}

namespace Ravelin {

/// Where an app draws. Only one with a window makes sound, vibrates or opens links.
enum class Display { None, Offscreen, Window };

/// How one run of the app differs from another, apart from its settings.
struct AppOptions {
  std::filesystem::path dataFolder;
  Display display = Display::None;
  std::optional<std::uint64_t> seed;  ///< Unset: different each time.
};

/// A whole running game: the engine, the platform under it and its first scene. The real program,
/// the playtest driver and the tests differ only in how they step it. There is one at a time.
class App {
 public:
  /// Throws when the data folder is in use, there is no display, or the content is broken.
  App(const AppOptions& options, AppSettings settings);
  /// Tells the game nothing: call `Quit` first to end in good order.
  ~App();

  /// Takes an event of the window or of an input device.
  void Handle(const SDL_Event& event);
  /// Runs a frame that lasts `seconds` of real time. In the background only the clock goes on.
  void Step(double seconds);

  bool CanDraw() const;
  /// Both throw when the app cannot draw.
  Engine::FrameStats Draw();
  void SaveScreenshot(const std::filesystem::path& file);

  void EnterBackground();
  void EnterForeground();
  bool IsInBackground() const;

  /// Whether the game or the window has asked for the end.
  bool IsQuitRequested() const;
  /// Gives the game its last chance to save: it goes to the background and hears that it ends.
  void Quit();

  /// The settings in use. A change takes effect when the value is next read.
  AppSettings& Settings();
  Platform::Sandboxes& Sandbox();

 private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
};

}  // namespace Ravelin
