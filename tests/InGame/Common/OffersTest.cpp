/*
 * Walks the survivor up to chests and weapon stands, and works their offers through playtest
 * scripts that tap buttons and check texts and events. SetUp fills the tables before the arena
 * starts, then adds audio, a camera and the survivor, and waits until a reward video is ready.
 * Afterwards a test places its chest or stand, moves the survivor into reach and checks the
 * wallet, the weapons and whether the offer is still there.
 */
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Chest/Chest.h"
#include "InGame/Common/Collectible/Coin.h"
#include "InGame/Common/TrialWeapon/TrialWeaponGroup.h"
#include "InGame/Common/TrialWeapon/TrialWeaponVM.h"
#include "Playtest/Play.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

/// The survivor beside a chest or a trial stand at the origin.
class OffersTest : public ArenaTest {
 protected:
  static constexpr int kFlamer = 9;
  static constexpr Vec3 kInside{0, 0, -1.5f};
  static constexpr Vec3 kOutside{0, 0, -5};

  void SetUp() override {
    // The first chest names a skin that does not exist. In the stand rows the second column is the
    // stage and the last is the wave.
    tables.SetRows("chest", "1,1,21,0,Missing\n2,2,21,1,Gold\n");
    tables.SetRows("trial_weapon_reward", "1,2,0,9,1,1\n2,3,0,9,999,1\n3,4,0,9,1,-1\n");
    Start();
    AdService::I().InitSdk(nullptr);
    Spawn(R"(
children:
  Audio: {template: Prefabs/Managers/AudioManager}
  Camera:
    position: [0, 31, -22]
    rotation: [55, 0, 0]
    components:
      Camera: {fieldOfView: 36}
)");
    // The survivor starts out of reach, so that stepping inside later counts as entering.
    survivor = Instantiate(Template::Load("Prefabs/Scene/Player"), kOutside)
                   ->GetComponentInChildren<PlayerCharacterVM>();
    survivor->Init(std::make_shared<PlayerCharacterModel>());
    // Without a loaded video the tap on a chest's video button would have nothing to show.
    ASSERT_TRUE(app->WaitUntil([] { return AdService::I().IsRewardReady(); }));
  }

  static Ref<Chest> DropChest(int id) {
    const auto chest = Instantiate<Chest>(Template::Load("BuildIn/Prefabs/DropItem/Chest"), kUp);
    chest->InitDropItemData({.ParameterId = id});
    return chest;
  }

  Ref<TrialWeaponGroup> PlaceStand(int stageId) {
    const auto group = Spawn(R"(
components:
  TrialWeaponGroup:
children:
  Stand: {template: Prefabs/Field/TrialStand}
)")
                           ->GetComponent<TrialWeaponGroup>();
    group->Init(stageId);
    return group;
  }

  static bool IsShown(const Ref<TrialWeaponGroup>& group) {
    return group->GetObject().GetComponentInChildren<TrialWeaponVM>()->IsVisible();
  }

  void StandAt(Vec3 place, double seconds = 1) {
    // Teleporting takes no time, so the wait lets the offer notice who came or went.
    survivor->Teleport(place, {});
    app->Wait(seconds);
  }

  testing::AssertionResult Play(const std::string& script) { return Playtest::Play(*app, script); }

  Ref<PlayerCharacterVM> survivor;
};

TEST_F(OffersTest, AChestOpensAfterAQuickStepOutAndInEvenWithoutItsSkin) {
  const Ref<Chest> chest = DropChest(1);
  StandAt(kInside);
  // A tenth of a second outside is a quick exit and return, after which the chest must still react
  // to the tap.
  StandAt(kOutside, 0.1);
  StandAt(kInside);
  ASSERT_TRUE(Play("tap OpenChest\nexpect texts lacks OPEN\nexpect events has ChestOpen:"));
  EXPECT_GE(FindComponents<Coin>().size(), 20);
  app->Wait(1.6);
  EXPECT_FALSE(chest);
}

TEST_F(OffersTest, AChestWithoutARowOffersNothing) {
  DropChest(99);
  StandAt(kInside);
  EXPECT_TRUE(Play("expect texts lacks OPEN"));
}

TEST_F(OffersTest, AFailedVideoDoesNotSpendAChest) {
  const Ref<Chest> chest = DropChest(2);
  StandAt(kInside);
  ASSERT_TRUE(Play("set sandbox.adverts.show fail\ntap OpenChestByVideo\nwait 10"));
  // The chest has to survive the failed video, and its button must work again for the second try.
  ASSERT_TRUE(chest);
  ASSERT_TRUE(Play(R"(set sandbox.adverts.show succeed
tap OpenChestByVideo
until advert == Rewarded 5
until advert == None
wait 2
expect events has Reward:ChestOpen)"));
  EXPECT_FALSE(chest);
}

TEST_F(OffersTest, AStandSellsItsWeaponOnceTheDollarsSuffice) {
  const int price = WeaponService::I().GetWeaponDto(kFlamer)->UnlockDollar;
  WalletService::I().SetDollar(price - 1);
  const Ref<TrialWeaponGroup> group = PlaceStand(2);
  group->UpdateVisibilityByWave(1);
  StandAt(kInside);
  ASSERT_TRUE(Play("tap BuyWeapon"));
  EXPECT_FALSE(WeaponService::I().IsUnlockWeapon(kFlamer));

  // The wallet now holds price - 1 + 3, so after the purchase 2 are left, as checked at the end.
  WalletService::I().AddDollar(3);
  ASSERT_TRUE(Play("tap BuyWeapon\nwait 1\nexpect texts lacks Flamer"));
  // The stand stays hidden even in its own wave, because the weapon is now owned.
  group->UpdateVisibilityByWave(1);
  EXPECT_FALSE(IsShown(group));
  Restart();
  EXPECT_EQ(WeaponService::I().EquipWeaponId(), kFlamer);
  EXPECT_EQ(WalletService::I().Dollar().Value(), 2);
}

TEST_F(OffersTest, AStandShowsOnlyInItsWaveForALockedWeaponWithGoodRows) {
  const struct {
    int stageId;
    int wave;
    bool isShown;
  } kCases[] = {{2, 1, true}, {2, 2, false}, {3, 1, false}, {4, -1, false}, {5, 1, false}};
  for (const auto& [stageId, wave, isShown] : kCases) {
    const Ref<TrialWeaponGroup> group = PlaceStand(stageId);
    group->UpdateVisibilityByWave(wave);
    EXPECT_EQ(IsShown(group), isShown) << "stage " << stageId << ", wave " << wave;
  }
  const Ref<TrialWeaponGroup> group = PlaceStand(2);
  group->UpdateVisibilityByWave(1);
  // Unlocking the weapon elsewhere hides a stand already on show, with no further call to update
  // it.
  WeaponService::I().UnlockWeapon(kFlamer);
  EXPECT_FALSE(IsShown(group));
}

}  // namespace
}  // namespace Ravelin::InGame
