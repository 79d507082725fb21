/*
 * Sets up the shop services on top of ServiceTest, and turns the callbacks of purchases and
 * restores into a list of answers that a test can compare. Each start of the app needs InitShop
 * again before anything is bought.
 */
#include "Support/ShopTest.h"

#include "Shared/Service/Purchase/PurchaseService.h"
#include "Shared/Service/Shop/AdShopService.h"
#include "Shared/Service/Shop/FreeShopService.h"
#include "Shared/Service/Shop/PurchaserShopService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/Shop/StarterPackService.h"

namespace Ravelin {
namespace {

constexpr int kFramesToSettle = 10;

}  // namespace

void ShopTest::Start() {
  ServiceTest::Start(TestApp::Setting{"sandbox.store.buyer", "buy"});
  InitShop();
}

void ShopTest::Restart(double hoursLater) {
  ServiceTest::Restart(hoursLater);
  InitShop();
}

void ShopTest::Buy(int iapId) {
  // Both callbacks are tied to `_scope` and write to one list, which therefore keeps the order of
  // the answers. Those that need frames arrive during the steps below.
  PurchaserShopService::I().Purchase(iapId, {_scope, [this] { answers.push_back(kSuccess); }},
                                     {_scope, [this](int code) { answers.push_back(code); }});
  app->Step(kFramesToSettle);
}

void ShopTest::Restore() {
  PurchaseService::I().RestorePurchases({_scope, [this] { answers.push_back(kSuccess); }},
                                        {_scope, [this](int code) { answers.push_back(code); }});
  app->Step(kFramesToSettle);
}

void ShopTest::InitShop() {
  ShopService::I().Init();
  AdShopService::I().Init();
  FreeShopService::I().Init();
  StarterPackService::I().Init();
  PurchaseService& purchases = PurchaseService::I();
  // The handler that applies a purchase is handed over before deliveries are released, so that a
  // delivery left from an earlier run finds it in place.
  purchases.Run(purchases.InitPurchaseSDK([](const IapProductDTO& product) {
    return PurchaserShopService::I().ApplyPurchase(product);
  }));
  purchases.ReleaseDeliveries();
  app->Step(kFramesToSettle);
}

}  // namespace Ravelin
