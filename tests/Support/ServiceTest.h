#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Shared/Prelude.h"
#include "Support/MasterTables.h"
#include "Support/TestApp.h"

namespace Ravelin {

/// The services on a real save and the bundled master data, with no scene. A test may alter
/// `tables` before it calls `Start`.
class ServiceTest : public testing::Test {
 protected:
  /// Starts the app and initialises the player services as start-up does.
  void Start(const std::optional<TestApp::Setting>& setting = {});
  /// Kills the app, so that only what was saved survives, and starts it again so much later.
  void Restart(double hoursLater = 0);

  MasterTables tables;
  std::optional<TestApp> app;
};

}  // namespace Ravelin
