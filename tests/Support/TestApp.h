#pragma once

#include <initializer_list>
#include <string>

#include "Engine/Support/TempFolder.h"
#include "Platform/Sandbox/Sandboxes.h"
#include "Support/SimulatedApp.h"

namespace Ravelin {

/// The real app, started with no window on a data folder of its own:
///
///     TestApp app({{"device.time_zone", "Europe/Paris"}});
///     ASSERT_TRUE(app.WaitUntil([] { return ...; }));
///     app.Restart();
///
/// With `kNoScene` among the settings only the engine and the platform run.
class TestApp : private Engine::TempFolder, public SimulatedApp {
 public:
  /// A key and its value.
  struct Setting {
    std::string key;
    std::string value;
  };

  static inline const Setting kNoScene{"app.first_scene", ""};

  TestApp() : TestApp(std::initializer_list<Setting>{}) {}
  explicit TestApp(std::initializer_list<Setting> settings, Display display = Display::None)
      : SimulatedApp({.dataFolder = Path(), .display = display}, AppSettings::Defaults()) {
    for (const auto& [key, value] : settings) {
      Set(key, value);
    }
    Start();
  }
};

}  // namespace Ravelin
