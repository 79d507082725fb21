/*
 * Starts the app on the test's tables, then loads the store and initialises the wallet and the
 * other services, in that order. A restart does the same for the new app.
 */
#include "Support/ServiceTest.h"

#include <stdexcept>

#include "Shared/Loading/GameServices.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin {
namespace {

void InitServices(SimulatedApp& app) {
  if (!LoadDataStore(app)) throw std::runtime_error("The data store did not load");
  WalletService::I().Init();
  InitGameServices();
}

}  // namespace

void ServiceTest::Start(const std::optional<TestApp::Setting>& setting) {
  app.emplace({TestApp::kNoScene, tables.Setting(), setting.value_or(TestApp::kNoScene)});
  InitServices(*app);
}

void ServiceTest::Restart(double hoursLater) {
  // Has to precede Kill, which hands the time of day to the next start.
  app->Sandbox().clock.Advance(hoursLater * 3600);
  app->Kill();
  app->Start();
  InitServices(*app);
}

}  // namespace Ravelin
