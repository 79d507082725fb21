/*
 * Fires the player's weapons at dummies and compares the damage with what the master rows promise.
 * SetUp ties one slot model to a WeaponManagerVM; the tests pick a weapon through WeaponService,
 * and the slot has to follow. FireAt then aims, fires, waits and returns one damage for each
 * place, in the order given.
 */
#include "InGame/Weapon/WeaponManagerVM.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

/// The player's weapon slot, with the real weapons and their master rows.
class ArsenalTest : public ArenaTest {
 protected:
  static constexpr int kWeaponCount = 13;

  void SetUp() override {
    Start();
    slot = std::make_shared<WeaponManagerModel>();
    slot->SetTeam(TeamType::Player);
    Spawn("components: {WeaponManagerVM: }", kUp)->GetComponent<WeaponManagerVM>()->Init(slot);
  }

  /// Fires at the first of the dummies, and gives each one's damage.
  std::vector<float> FireAt(std::initializer_list<Vec3> places, double seconds) {
    std::vector<Ref<Attackable>> dummies;
    for (const Vec3& place : places) {
      dummies.push_back(SpawnDummy(place));
    }
    // Just the first dummy is aimed at. The others show what a shot does beside and beyond its
    // target.
    slot->SetTarget(dummies.front());
    slot->SetIsFiring(true);
    app->Wait(seconds);
    slot->SetIsFiring(false);
    // Shots still in flight when the trigger is let go get a second to land before the damage is
    // read.
    app->Wait(1);

    std::vector<float> damages;
    for (const auto& dummy : dummies) {
      damages.push_back(DamageTo(dummy));
      // Removed so that the next call does not fire into the dummies of this one.
      Destroy(dummy->GetObject());
    }
    return damages;
  }

  // Weapon ids start at 1 and the enum at 0, hence the + 1.
  static void Wield(WeaponType type) { WeaponService::I().RentWeapon(static_cast<int>(type) + 1); }

  std::shared_ptr<WeaponManagerModel> slot;
};

TEST_F(ArsenalTest, EveryWeaponDeliversAtArmsLengthAndAtItsFullRange) {
  constexpr float kSeconds = 5;
  WeaponService& service = WeaponService::I();
  for (int id = 1; id <= kWeaponCount; ++id) {
    service.RentWeapon(id);
    SCOPED_TRACE(service.GetWeaponDto(id)->Name);
    // Damage per shot times shots per second times seconds. With 10 damage at speed 2, that is 10
    // * 2 * 5 = 100, and the test asks for more than 80 close by and more than 40 at full range,
    // which leaves room for misses and travel time.
    const float promised = service.Damage().Value() * service.Speed().Value() * kSeconds;
    EXPECT_GT(FireAt({{0, 0, 0.9f}}, kSeconds)[0], promised * 0.8f);
    EXPECT_GT(FireAt({{0, 0, service.Distance().Value()}}, kSeconds)[0], promised * 0.4f);
  }
}

TEST_F(ArsenalTest, EachKindOfShotReachesItsOwnPartOfACrowd) {
  using enum WeaponType;
  // The target, one just behind, one far behind, one beside and one well off to the side.
  const std::pair<WeaponType, std::string> cases[] = {{HG, "x...."}, {SG, "x..x."}, {LMG, "xx..."},
                                                      {SR, "xxx.."}, {FT, "xx.x."}, {GL, "xx.x."},
                                                      {RL, "xx.xx"}, {FG, "x...."}, {TG, "xx.xx"}};
  for (const auto& [type, expected] : cases) {
    Wield(type);
    std::string hit;
    for (const float damage :
         FireAt({{0, 0, 4}, {0, 0, 5}, {0, 0, 10}, {-1.3f, 0, 4}, {2.8f, 0, 3.5f}}, 2)) {
      // However small, damage counts as a hit. "x..x." thus means the target and the dummy 1.3
      // beside it, with nothing reaching the two behind or the one far out.
      hit += damage > 0 ? 'x' : '.';
    }
    EXPECT_EQ(hit, expected) << EnumName(type);
  }
}

TEST_F(ArsenalTest, ABoostOutlastsAChangeOfWeaponButDoesNotReachBlasts) {
  const auto boost = StatusUpgradeRewardService::I().GetStatusUpgradeRewardTypeData(
      StatusUpgradeRewardType::PlayerDamageUp);
  // Switched on before the weapon changes, so the boost has to carry over to the new one.
  boost->SetIsActive(true);
  Wield(WeaponType::GL);
  const float damage = WeaponService::I().Damage().Value();
  // A tenth of a second is time for a single shot. The target takes the direct hit, raised by the
  // boost; the second dummy, about 1.04 away, is caught by the blast alone and takes the plain
  // damage.
  EXPECT_THAT(FireAt({{0, 0, 4}, {1, 0, 4.3f}}, 0.1),
              testing::ElementsAre(damage * boost->ActiveRate(), damage));
}

}  // namespace
}  // namespace Ravelin::InGame
