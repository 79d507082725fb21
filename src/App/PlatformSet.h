#pragma once

#include <memory>

#include "App/App.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/DesktopStorage.h"
#include "Platform/Sandbox/Sandboxes.h"
#include "Platform/Services.h"

namespace Ravelin {

/// Chooses an implementation for each platform interface, and installs the set for the game.
class PlatformSet {
 public:
  PlatformSet(const AppOptions& options, AppSettings& settings);

  Platform::Sandboxes& Sandbox() { return _sandboxes; }

 private:
  Platform::Services Choose(const Platform::Settings& settings);

  Platform::DesktopStorage _storage;
  Platform::DesktopDevice _device;
  // Each of these three is null where its sandbox serves.
  std::unique_ptr<Platform::WallClock> _systemClock;
  std::unique_ptr<Platform::UrlOpener> _urlOpener;
  std::unique_ptr<Platform::Haptics> _haptics;
  Platform::Sandboxes _sandboxes;
  Platform::Installation _installation;
};

}  // namespace Ravelin
