#include "App/App.h"

#include <SDL.h>

#include <random>

#include "App/PlatformSet.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Resources/Preferences.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Desktop/FolderLock.h"

namespace Ravelin {
namespace {

using namespace Engine;

Vec2 ScreenSizeOf(const AppSettings& settings) {
  return {settings.windowWidth > 0 ? settings.windowWidth : Screen::kReferenceSize.x,
          settings.windowHeight > 0 ? settings.windowHeight : Screen::kReferenceSize.y};
}

}  // namespace

/// In the order of building. The platform outlasts the engine, so the game can use it to the end.
struct App::Parts {
  Parts(const AppOptions& options, AppSettings chosenSettings)
      : lock(options.dataFolder),
        settings(std::move(chosenSettings)),
        platform(options, settings),
        runtime(options.seed ? *options.seed : std::random_device()()) {}

  Platform::FolderLock lock;
  AppSettings settings;
  PlatformSet platform;
  Runtime runtime;
};

App::App(const AppOptions& options, AppSettings settings) {
  // Signals are the business of the program that runs the app.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  _parts = std::make_unique<Parts>(options, std::move(settings));

  Preferences::I().Open(options.dataFolder / "preferences.json");
  Screen::I().Size.Set(ScreenSizeOf(Settings()));
  if (!Settings().firstScene.empty()) Scenes::I().Load(Settings().firstScene);
}

App::~App() = default;

void App::Handle(const SDL_Event& event) {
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
    default:
      break;
  }
}

void App::Step(double seconds) {
  Sandbox().clock.Advance(seconds);
  if (!IsInBackground()) _parts->runtime.Step(seconds);
}

void App::EnterBackground() { Application::I().NotifyBackground(true); }

void App::EnterForeground() { Application::I().NotifyBackground(false); }

bool App::IsInBackground() const { return Application::I().IsInBackground(); }

bool App::IsQuitRequested() const { return Application::I().IsQuitRequested(); }

void App::Quit() { Application::I().NotifyQuit(); }

AppSettings& App::Settings() { return _parts->settings; }

Platform::Sandboxes& App::Sandbox() { return _parts->platform.Sandbox(); }

}  // namespace Ravelin
