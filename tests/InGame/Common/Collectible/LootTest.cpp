/*
 * Follows loot from the drop to the wallet. A dropper reads its entries from a table that it
 * shares with the test, and throws pick-ups into the scene; a collector gathers those it touches,
 * or all of them when a message on the bus names it. Amounts then show in the wallet, the unlocked
 * weapons or the on-screen counter. Pick-ups wait, fly and vanish over time, so the lengths of the
 * waits are part of what is tested.
 */
#include "Common/Messages.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Common/Collectible/CollectibleIndicatorManager.h"
#include "InGame/Common/Collectible/CollectibleItem.h"
#include "InGame/Common/Collectible/ItemCollector.h"
#include "InGame/Common/Collectible/ItemDropperVM.h"
#include "InGame/Common/Collectible/ItemWeaponView.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

class LootTest : public ArenaTest {
 protected:
  void SetUp() override {
    // Coins are multiplied by 1.5 under the boost and by 3 after the purchase. The counts expected
    // in the multiplier test follow from these two values.
    tables.SetParameter("status_upgrade_reward_CoinDropRateUp", 1.5);
    tables.SetParameter("status_upgrade_purchase_coin_drop_rate_up", 3);
    Start();
    dropper = Spawn(R"(
components:
  ItemDropperVM: {_heightScatterPowerMin: 230, _heightScatterPowerMax: 320, _knockBackPower: 150}
)")
                  ->GetComponent<ItemDropperVM>();
    dropper->Init(table);
  }

  // With max left at 0 the entry drops exactly min, because a maximum below the minimum is
  // ignored.
  static DropItemData Entry(const std::string& item, int min, int max = 0) {
    return {.Item = Template::Load("BuildIn/Prefabs/DropItem/" + item),
            .MaxAmount = max,
            .MinAmount = min};
  }

  /// Gives the number of pick-ups that it made.
  int Drop(const DropItemData& entry, Ref<SceneObject> causer = nullptr) {
    // Earlier pick-ups may still lie about, so the result is the difference between two counts. No
    // time passes between them, so nothing can be collected meanwhile.
    const auto before = std::ssize(FindComponents<CollectibleItem>());
    table->SetDropItemDatas({entry});
    dropper->Drop(causer);
    return static_cast<int>(std::ssize(FindComponents<CollectibleItem>()) - before);
  }

  // Touch reaches only 3 units, so a collector placed 20 units away gets nothing until a message
  // calls the loot in.
  Ref<Transform> SpawnCollector(Vec3 position = {}) {
    const auto collector = Spawn(R"(
layer: Collector
components:
  SphereCollider: {_isTrigger: true, _radius: 3}
  ItemCollector: {_collectRoot: .}
)",
                                 position);
    collector->GetComponent<ItemCollector>()->Init();
    return collector->GetTransform();
  }

  static int Coins() { return WalletService::I().Coin().Value(); }

  std::shared_ptr<ItemDropperModel> table = std::make_shared<ItemDropperModel>();
  Ref<ItemDropperVM> dropper;
};

TEST_F(LootTest, CountsStayBelowTheMaximumAndBadEntriesDropNothing) {
  std::set<int> counts;
  for (int i = 0; i < 40; ++i) {
    counts.insert(Drop(Entry("Coin", 1, 3)));
  }
  // The maximum is left out, so 1 to 3 gives 1 or 2. Forty drops make it very unlikely that either
  // is missed.
  EXPECT_THAT(counts, testing::ElementsAre(1, 2));
  EXPECT_EQ(Drop(Entry("Coin", 4, 2)), 4);
  EXPECT_EQ(Drop(Entry("Missing", 1)), 0);

  DropItemData never = Entry("Coin", 1);
  never.DropRate = 0;
  EXPECT_EQ(Drop(never), 0);
}

TEST_F(LootTest, OnlyCoinsAreMultipliedAndTheBoughtRateReplacesTheBoost) {
  StatusUpgradeRewardService::I()
      .GetStatusUpgradeRewardTypeData(StatusUpgradeRewardType::CoinDropRateUp)
      ->SetIsActive(true);
  // 3 * 1.5 = 4.5 becomes 4, while 5 * 1.5 = 7.5 in the next line becomes 8. Rounding halves up
  // would give 5 here.
  EXPECT_EQ(Drop(Entry("Coin", 3)), 4);  // Halves round to even.
  EXPECT_EQ(Drop(Entry("Coin", 5)), 8);
  EXPECT_EQ(Drop(Entry("Dollar", 2)), 2);

  PlayerPurchaseProductService::I().SetCoinDropRateUp();
  // 2 * 3 = 6. If both rates applied it would be 2 * 1.5 * 3 = 9.
  EXPECT_EQ(Drop(Entry("Coin", 2)), 6);
}

TEST_F(LootTest, LootLandsAwayFromTheKiller) {
  Drop(Entry("Coin", 20), SpawnDummy({-5, 0, 0}, TeamType::Player)->GetObject());
  app->Wait(3);
  for (const auto& coin : FindComponents<CollectibleItem>()) {
    // The killer stands at x = -5 and the dropper at the origin, so away means a positive x.
    EXPECT_GT(coin->GetTransform().Position().x, 0);
    EXPECT_NEAR(coin->GetTransform().Position().y, 0, 0.05);
  }
}

TEST_F(LootTest, ACoinClaimedTwiceWaitsOutItsCoolDownPaysOnceAndIsSaved) {
  const int before = Coins();
  const auto collector = SpawnCollector();
  Drop(Entry("Coin", 5));
  app->Wait(0.2);
  // The coins already lie near a collector that claims by touch, and this claims them a second
  // time. Each must still pay once.
  Bus::Publish(CollectAllCollectibles{collector});
  app->Wait(0.7);
  // The coins are 0.9 s old by now, and none may have paid yet.
  EXPECT_EQ(Coins(), before);

  app->Wait(2);
  EXPECT_FALSE(FindComponent<CollectibleItem>());
  Restart();
  EXPECT_EQ(Coins(), before + 5);
}

TEST_F(LootTest, FarLootLiesUntilAllIsCalledIn) {
  const ReadOnlyProperty<int>& dollars = WalletService::I().Dollar();
  const int before = dollars.Value();
  const auto collector = SpawnCollector({20, 0, 0});
  Drop(Entry("Dollar", 2));
  app->Wait(3);
  EXPECT_EQ(dollars.Value(), before);
  Bus::Publish(CollectAllCollectibles{collector});
  app->Wait(1);
  EXPECT_EQ(dollars.Value(), before + 2);
}

TEST_F(LootTest, CoinsCalledInLandWhereTheCollectorWasLastWhenItGoesOnTheWay) {
  // The collector goes during the cool-down in the first case and during the flight in the second.
  const Vec3 spot{20, 0, 0};
  // The coins wait out their cool-down for 0.5 s, then fly for 0.5 s after a short delay.
  for (const double goneAfter : {0.2, 0.8}) {
    const int before = Coins();
    const auto collector = SpawnCollector(spot);
    Drop(Entry("Coin", 3));
    Bus::Publish(CollectAllCollectibles{collector});
    app->Wait(goneAfter);
    Destroy(collector->GetObject());
    // Both cases reach 1.3 s in total. By then the coins have paid and landed, but have not yet
    // vanished.
    app->Wait(1.3 - goneAfter);
    EXPECT_EQ(Coins(), before + 3) << goneAfter;
    const auto coins = FindComponents<CollectibleItem>();
    EXPECT_EQ(coins.size(), 3) << goneAfter;
    for (const auto& coin : coins) {
      EXPECT_LT(Distance(coin->GetTransform().Position(), spot), 0.01) << goneAfter;
    }
    app->Wait(1);
    EXPECT_FALSE(FindComponent<CollectibleItem>()) << goneAfter;
  }
}

TEST_F(LootTest, ATrailIsLeftAsTheTemplateSetsItUntilArrival) {
  const auto collector = SpawnCollector({20, 0, 0});
  const auto trailing = Spawn("extends: BuildIn/Prefabs/DropItem/Dollar");
  // This coin switches off the trail that its template brings, and being collected must not switch
  // it on.
  const auto plain = Spawn(R"(
extends: BuildIn/Prefabs/DropItem/Coin
children:
  Trail: {active: false}
)",
                           {2, 0, 0});
  const auto isTrailing = [](const Ref<SceneObject>& item) {
    return item->FindChild("Trail")->IsActiveSelf();
  };
  app->Wait(1);
  Bus::Publish(CollectAllCollectibles{collector});
  app->Wait(0.4);  // Half way.
  EXPECT_TRUE(isTrailing(trailing));
  EXPECT_FALSE(isTrailing(plain));

  app->Wait(0.3);
  // The trail goes off before the pick-up itself is removed, so the object can still be asked
  // here.
  EXPECT_FALSE(isTrailing(trailing));
  EXPECT_FALSE(isTrailing(plain));
}

TEST_F(LootTest, EveryWeaponCanBeDroppedAndIsUnlockedOnPickUp) {
  SpawnCollector();
  DropItemData entry = Entry("Weapon", 1);
  for (const WeaponDTO& row : WeaponService::I().WeaponList()) {
    entry.ParameterId = row.WeaponId;
    Drop(entry);
    EXPECT_TRUE(FindComponent<ItemWeaponView>()) << row.Name;
    app->Wait(2.5);
    EXPECT_TRUE(WeaponService::I().IsUnlockWeapon(row.WeaponId)) << row.Name;
  }

  // An id without a weapon is still picked up and removed, but unlocks nothing.
  entry.ParameterId = 999;
  Drop(entry);
  app->Wait(2.5);
  EXPECT_FALSE(WeaponService::I().IsUnlockWeapon(999));
  EXPECT_FALSE(FindComponent<CollectibleItem>());
}

TEST_F(LootTest, TheCounterSumsABurstEvenWhileFadingAndThenStartsAgain) {
  Spawn("extends: Prefabs/Field/CollectibleIndicators")
      ->GetComponent<CollectibleIndicatorManager>()
      ->Init();
  const auto text = FindComponent<Text>();
  const auto group = FindComponent<CanvasGroup>();
  Bus::Publish(OnCoinCollectMessage{2});
  Bus::Publish(OnDollarCollectMessage{10});
  // The next coin arrives 2.2 s after the first, when the counter is already fading. It must bring
  // back full opacity and add to the 2, while the 10 dollars stay out of this text.
  app->Wait(2.2);
  Bus::Publish(OnCoinCollectMessage{1});
  app->Wait(1);
  EXPECT_EQ(text->GetText(), "+3");
  EXPECT_EQ(group->Alpha(), 1);

  app->Wait(2);
  EXPECT_EQ(text->GetText(), "+0");
  EXPECT_EQ(group->Alpha(), 0);
}

}  // namespace
}  // namespace Ravelin::InGame
