/*
 * Puts the game's parts together and lets a caller drive it. Building an App opens the window and
 * the sound if the display option asks for them, and loads the first scene. After that the caller
 * passes SDL events to Handle, moves time on with Step and, where CanDraw is true, calls Draw. In
 * the background Step leaves the runtime standing still.
 */
#include "App/App.h"

#include <SDL.h>

#include <random>

#include "App/BundledMasterData.h"
#include "App/PlatformSet.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Window.h"
#include "Engine/Resources/Preferences.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Desktop/FolderLock.h"
#include "Platform/Sandbox/SampleAdvertScreen.h"

namespace Ravelin {
namespace {

using namespace Engine;

// Each side falls back on its own: a width of 800 with a height of 0 gives 800 by the reference
// height.
Vec2 ScreenSizeOf(const AppSettings& settings) {
  return {settings.windowWidth > 0 ? settings.windowWidth : Screen::kReferenceSize.x,
          settings.windowHeight > 0 ? settings.windowHeight : Screen::kReferenceSize.y};
}

WindowOptions WindowOptionsOf(const AppSettings& settings, Display display) {
  constexpr int kSamples = 4;
  WindowOptions options{
      .title = "Ravelin", .size = ScreenSizeOf(settings), .offscreen = display != Display::Window};
  // There are three cases: true gives four samples, false gives none, and an unset value leaves
  // the default of WindowOptions.
  if (settings.multisampling) options.multisampling = *settings.multisampling ? kSamples : 0;
  return options;
}

}  // namespace

/// In the order of building. The platform outlasts the engine, so the game can use it to the end.
struct App::Parts {
  // Members are built in the order of their declaration, not of this list. The content server and
  // the platform read `settings`, so it must stay declared above them.
  Parts(const AppOptions& options, AppSettings chosenSettings)
      : lock(options.dataFolder),
        settings(std::move(chosenSettings)),
        contentServer(
            ServeBundledMasterData(ContentFolder() / settings.masterFolder, settings.game.content)),
        platform(options, settings),
        runtime(options.seed ? *options.seed : std::random_device()()) {}

  // Declared first, so it is released last, when nothing else is left that could use the data
  // folder.
  Platform::FolderLock lock;
  AppSettings settings;
  std::unique_ptr<Platform::ContentServer> contentServer;
  PlatformSet platform;
  Runtime runtime;
  // Empty for Display::None. Drawing then throws std::bad_optional_access, so callers ask CanDraw
  // first.
  std::optional<Window> window;
  // Declared last, so it goes first, while the window, the runtime and the platform still exist.
  Scope scope;
};

App::App(const AppOptions& options, AppSettings settings)
    : _parts(std::make_unique<Parts>(options, std::move(settings))) {
  Preferences::I().Open(options.dataFolder / "preferences.json");
  // The parameter `settings` has been moved into the parts, so from here on only Settings() holds
  // the values.
  Screen::I().Size.Set(ScreenSizeOf(Settings()));
  if (options.display != Display::None) {
    _parts->window.emplace(WindowOptionsOf(Settings(), options.display));
  }
  // Offscreen runs open no sound device.
  if (options.display == Display::Window) Audio::I().OpenDevice();
  Platform::SampleAdvertScreen::OpenWhenNeeded(_parts->scope, Sandbox().adverts);

  if (Settings().firstScene.empty()) return;
  Scenes::I().Load(Settings().firstScene);
  Step(0);  // A scene arrives at the end of a frame.
}

// It stands here because the unique_ptr needs the complete Parts to delete it.
App::~App() = default;

void App::Handle(const SDL_Event& event) {
  Input::I().Queue(event);
  if (event.type == SDL_QUIT) Application::I().Quit();
  if (event.type != SDL_WINDOWEVENT) return;

  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      EnterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      EnterForeground();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (CanDraw()) _parts->window->UpdateScreenSize();
      break;
    default:
      break;
  }
}

void App::Step(double seconds) {
  // The sandbox clock also advances in the background, so its time passes while the game stands
  // still.
  Sandbox().clock.Advance(seconds);
  if (!IsInBackground()) _parts->runtime.Step(seconds);
}

bool App::CanDraw() const { return _parts->window.has_value(); }

FrameStats App::Draw() {
  const FrameStats stats = _parts->window.value().DrawFrame();
  _parts->window->Present();
  return stats;
}

void App::SaveScreenshot(const std::filesystem::path& file) {
  // Draws afresh, so the picture shows the present state and not the last frame presented.
  _parts->window.value().DrawFrame();
  _parts->window->SaveScreenshot(file);
}

void App::EnterBackground() {
  // Input is let go before the notice goes out, so no key still counts as held when listeners hear
  // of it.
  Input::I().ReleaseAll();
  Application::I().NotifyBackground(true);
}

void App::EnterForeground() { Application::I().NotifyBackground(false); }

bool App::IsInBackground() const { return Application::I().IsInBackground(); }

bool App::IsQuitRequested() const { return Application::I().IsQuitRequested(); }

// This sends the notice of quitting but destroys nothing: the parts live as long as the App.
void App::Quit() { Application::I().NotifyQuit(); }

AppSettings& App::Settings() { return _parts->settings; }

Platform::Sandboxes& App::Sandbox() { return _parts->platform.Sandbox(); }

}  // namespace Ravelin
