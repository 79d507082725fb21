/*
 * Builds the desktop and sandbox implementations and picks one of them for each service. A null
 * pointer to a desktop implementation means that the sandbox serves, which `Choose` reads while
 * the constructor makes the installation.
 */
#include "App/PlatformSet.h"

#include "Platform/Desktop/ControllerHaptics.h"
#include "Platform/Desktop/DesktopUrlOpener.h"
#include "Platform/Desktop/SystemClock.h"

namespace Ravelin {
namespace {

// When not wanted, the object is never constructed, so its constructor has no effects either.
template <class T, class... Arguments>
std::unique_ptr<T> MakeIf(bool isWanted, const Arguments&... arguments) {
  return isWanted ? std::make_unique<T>(arguments...) : nullptr;
}

}  // namespace

// Members are made in the order of their declaration. `_installation` has to stay last, since
// `Choose` uses all the others, and so it also goes first on destruction.
PlatformSet::PlatformSet(const AppOptions& options, AppSettings& settings)
    : _storage(options.dataFolder, ContentFolder() / settings.packageFolder),
      _device(settings.timeZone),
      _systemClock(MakeIf<Platform::SystemClock>(!settings.clockStart, settings.timeZone)),
      _urlOpener(MakeIf<Platform::DesktopUrlOpener>(options.display == Display::Window)),
      _haptics(MakeIf<Platform::ControllerHaptics>(options.display == Display::Window)),
      _sandboxes(settings.sandbox, options.dataFolder, _systemClock.get()),
      _installation(Choose(settings.game)) {
  // With a start time set there is no system clock, and the game sees this one. Otherwise the 0
  // goes unseen by the game, which gets the system clock.
  _sandboxes.clock.Set(settings.clockStart.value_or(0));
}

Platform::Services PlatformSet::Choose(const Platform::Settings& settings) {
  return {
      .settings = settings,
      .storage = _storage,
      .device = _device,
      .clock = _systemClock ? *_systemClock : _sandboxes.clock,
      .urlOpener = _urlOpener ? *_urlOpener : _sandboxes.urlOpener,
      .haptics = _haptics ? *_haptics : _sandboxes.haptics,
      .notifications = _sandboxes.notifications,
      .review = _sandboxes.review,
      .store = _sandboxes.store,
      .adverts = _sandboxes.adverts,
      .analytics = _sandboxes.analytics,
      .attribution = _sandboxes.attribution,
      .remoteConfig = _sandboxes.remoteConfig,
  };
}

}  // namespace Ravelin
