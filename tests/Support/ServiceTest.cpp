#include "Support/ServiceTest.h"

#include <stdexcept>

#include "Shared/Service/InterCoolDownService.h"
#include "Shared/Service/OutGame/PlayerSkinService.h"
#include "Shared/Service/OutGame/WorldMapService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/Shop/PackPopupCoolDownService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/TutorialService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin {
namespace {

void InitServices(SimulatedApp& app) {
  if (!LoadDataStore(app)) throw std::runtime_error("The data store did not load");
  WalletService::I().Init();
  PlayerStatusService::I().Init();
  PlayerSkinService::I().Init();
  PackPopupCoolDownService::I().Init();
  TutorialService::I().Init();
  WeaponService::I().Init();
  StageProgressService::I().Init();
  WorldMapService::I().Init();
  InterCoolDownService::I().Init();
  StatusUpgradeRewardService::I().Init();
}

}  // namespace

void ServiceTest::Start(const std::optional<TestApp::Setting>& setting) {
  app.emplace({TestApp::kNoScene, tables.Setting(), setting.value_or(TestApp::kNoScene)});
  InitServices(*app);
}

void ServiceTest::Restart(double hoursLater) {
  app->Sandbox().clock.Advance(hoursLater * 3600);
  app->Kill();
  app->Start();
  InitServices(*app);
}

}  // namespace Ravelin
