#include "Shared/Utility/QMGameManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Service/AnalyticsSentEventService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/FirebaseService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/PushService.h"
#include "Shared/Service/Shop/AdShopService.h"
#include "Shared/Service/Shop/FreeShopService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/Shop/StarterPackService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Utility/Global/GlobalParameter.h"

namespace Ravelin {

REGISTER_COMPONENT(QMGameManager);

Task QMGameManager::Init() {
  // No culture is set: numbers and dates are never read or written through the locale.
  Log::SetEnabled(false);
  Application::I().SetTargetFrameRate(GlobalParameter::Fps);
  co_await DBModel::I().Init();
  if (!DBModel::I().IsInitialize()) co_return;

  WalletService::I().Init();
  PlayerService::I().Init();
  AnalyticsSentEventService::I().Init();
  Application::I().OnBackground.Subscribe(
      this, [this](bool isInBackground) { OnApplicationPause(isInBackground); });
  // The frames of a scene load are long anyway, and show no play.
  Scenes::I().OnLoaded().Subscribe(this, [](const std::string&) { DBModel::I().FoldLog(); });
  _isInitialized = true;
}

Task QMGameManager::LoadMasterDataAsync(Callback<> onFail) {
  if (!_isInitialized) {
    onFail();
    co_return;
  }
  co_await AnalyticsService::I().RemoteConfigsReady();
  co_await FirebaseService::I().RemoteConfigsReady();
  co_await DBModel::I().LoadMasterData(PlayerService::I().SetMasterEnv(), onFail);
  CacheData();
}

void QMGameManager::CacheData() {
  ShopService::I().Init();
  AdShopService::I().Init();
  FreeShopService::I().Init();
  StarterPackService::I().Init();
}

void QMGameManager::OnApplicationPause(bool isInBackground) const {
  PushService::I().DeleteLocalPush();
  DBModel& database = DBModel::I();
  if (!isInBackground || !database.IsCompleteReady()) return;
  PushService::I().SetLocalPush();
  database.Player.PlayerInfo.SaveAll();
  database.Player.PlayerAnalytics.SaveAll();
  // Picked-up dollars and the last coins are in no save yet.
  WalletService::I().Save();
  // The system may end a game in the background at any time, and quitting comes this way too.
  database.FoldLog();
}

}  // namespace Ravelin
