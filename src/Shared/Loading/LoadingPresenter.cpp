/*
 * Runs the start-up as one coroutine, LoadingAppAsync, which awaits each stage before the next
 * begins. A failed save or master data load goes to OnFail, which stops the routine; a forced
 * update parks it for good; the consent popup holds it until the player answers. Only a run that
 * passes all of these loads the next scene.
 */
#include "Shared/Loading/LoadingPresenter.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Services.h"
#include "Platform/Settings.h"
#include "Platform/UrlOpener.h"
#include "Shared/Loading/GameServices.h"
#include "Shared/Loading/LoadingGauge.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/FirebaseService.h"
#include "Shared/Service/GDPRService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/Purchase/PurchaseService.h"
#include "Shared/Service/PushService.h"
#include "Shared/Service/Shop/PurchaserShopService.h"
#include "Shared/Service/TenjinService.h"
#include "Shared/Service/VersionService.h"
#include "Shared/UI/Popup/CommonPopup.h"
#include "Shared/UI/Popup/GDPRConfigPopup.h"
#include "Shared/UI/Popup/QMPopupManager.h"
#include "Shared/Utility/Global/GlobalSceneName.h"
#include "Shared/Utility/Global/GlobalWord.h"
#include "Shared/Utility/QMGameManager.h"

namespace Ravelin {

namespace {

// Returns an empty reference when the popup could not be made, so callers test it before adding a
// handler.
Ref<CommonPopup> CreateNotice(const char* title, const char* text) {
  const auto popup =
      QMPopupManager::Instance()->Create<CommonPopup>(Popup::Common, /*wallet=*/false);
  if (popup) popup->Init(title, text);
  return popup;
}

// Hands the purchase service the function that applies a bought product, and passes its result
// back. This is set up before the game's services are, which is why deliveries are released only
// later in the sequence.
Task InitPurchase() {
  return PurchaseService::I().InitPurchaseSDK([](const IapProductDTO& product) {
    return PurchaserShopService::I().ApplyPurchase(product);
  });
}

void RecordStart() {
  PlayerService::I().SaveGameStartTime();
  AnalyticsService::I().IncreaseAppStartCount();
  PushService::I().DeleteLocalPush();
  PushService::I().SetSubscribe(true);
}

}  // namespace

REGISTER_COMPONENT(LoadingPresenter);

void LoadingPresenter::Describe(Fields& fields) { fields.Required("_loadingGauge", _loadingGauge); }

void LoadingPresenter::OnStart() {
  _loadingGauge->Initialize();
  StartRoutine(LoadingAppAsync());
}

Task LoadingPresenter::LoadingAppAsync() {
  co_await NextFrame();  // There is no splash screen; this lets the loading screen show first.
  const Ref<QMGameManager> manager = QMGameManager::Instance();
  co_await manager->Init();
  // Nothing may start, or be written, on a save that could not be read.
  if (!manager->IsInitialized()) co_return OnFail();

  co_await InitSdks();
  _loadingGauge->PlayProgress();
  // On failure the callback runs OnFail, which stops this routine while it waits here, so the
  // lines below are not reached.
  co_await manager->LoadMasterDataAsync({this, [this] { OnFail(); }});
  // Checked before the purchase setup and RecordStart, so a version that must be updated does not
  // count as a start.
  if (VersionService::I().IsForceUpdateAppVersion()) co_await ShowForceUpdateAppPopup();

  co_await InitPurchase();
  RecordStart();
  co_await ShowGDPRConfigPopup();
  // Killing the sequence fills the bar, however far it had crept.
  _loadingGauge->CancelProgress();
  InitGameServices();
  // Must follow InitGameServices, so that the services are up by the time deliveries are let go.
  PurchaseService::I().ReleaseDeliveries();
  const std::string& developerScene = Platform::Get().settings.developer.scene;
  Scenes::I().Load(developerScene.empty() ? GlobalSceneName::InGame : developerScene);
}

Task LoadingPresenter::InitSdks() {
  // Runs when the advert service reports back, so the other three SDKs start after it. The wait
  // below polls the advert service alone and does not wait for them to finish.
  const auto onSdkInit = [] {
    TenjinService::I().Init();
    FirebaseService::I().InitFirebaseSDK();
    AnalyticsService::I().InitAnalyticsSDK();
  };
  AdService::I().InitSdk({this, onSdkInit});
  co_await Until([] { return AdService::I().IsMaxInitialized(); });
}

void LoadingPresenter::OnFail() {
  // The popup comes first because StopAllRoutines also ends the start-up routine that may have led
  // here. The popup does not depend on that routine, so it stays to offer the way out.
  ShowOfflinePopup();
  StopAllRoutines();
}

void LoadingPresenter::ShowOfflinePopup() {
  const auto popup =
      CreateNotice(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::FailDownloadMasterdataWord);
  if (popup) popup->YesEvent.Add({popup, [] { Application::I().Quit(); }});
}

Task LoadingPresenter::ShowForceUpdateAppPopup() {
  const auto openStore = [] {
    Platform::Get().urlOpener.Open(VersionService::I().ForceUpdateLink());
  };
  const auto popup = CreateNotice(GlobalWord::ForceUpdateTitle, GlobalWord::ForceUpdateDesc);
  // Replace, where the offline popup uses Add: opening the store becomes the only handler of the
  // button.
  if (popup) popup->YesEvent.Replace({popup, openStore});
  // Keeps the sequence from going on after the store was opened, and also when no popup could be
  // made.
  co_await Forever();
}

Task LoadingPresenter::ShowGDPRConfigPopup() {
  // Players outside the GDPR time zones, and those who already share their data, are not asked.
  if (!GDPRService::I().IsGDPRTimeZone() || PlayerService::I().IsShareMyData()) co_return;
  const auto popup =
      QMPopupManager::Instance()->Create<GDPRConfigPopup>(Popup::GDPRConfigPopup, /*wallet=*/false);
  if (!popup) co_return;
  // Only YesEvent resumes the wait below, so closing the popup in another way would leave the
  // start-up waiting.
  popup->HideCloseBtn();
  popup->Show();
  co_await Wait([popup](Scope& wait, Resumer resume) { popup->YesEvent.Add({wait, resume}); });
}

}  // namespace Ravelin
