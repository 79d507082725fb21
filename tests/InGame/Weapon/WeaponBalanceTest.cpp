#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "InGame/Character/Enemy/EnemyModel.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Road/Road.h"
#include "InGame/Common/Spawner/EnemySpawnerModel.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

/// Where a weapon comes into the hands of a player who pays nothing: the stage in which its level
/// is reached, the boss drops it or its dollars are saved up, as the bot plays the campaign.
struct Arrival {
  WeaponType type;
  int loop;
  int field;
  int stage;
};

using enum WeaponType;
constexpr Arrival kArrivals[] = {
    {HG, 0, 0, 1}, {SG, 0, 0, 2},  {SMG, 0, 0, 3},   {AR, 0, 0, 4}, {SMG_2, 0, 0, 6},
    {SR, 0, 0, 6}, {LMG, 0, 1, 2}, {FT, 0, 1, 4},    {GL, 0, 1, 6}, {RL, 0, 2, 4},
    {TG, 1, 0, 1}, {FG, 1, 0, 3},  {LMG_2, 1, 0, 5},
};

/// The wave of each stage that stands for it: the second, between the first light one and the
/// heavy ones at the end.
constexpr int kStandardWave = 1;
constexpr int kNestsPerStage = 3;

/// Each weapon at its first level, in the hands of the real survivor, against a standard wave of
/// the stage where it arrives. The wave walks down a straight road in four lanes and ends just
/// behind the survivor, so a weapon that cannot keep up lets enemies by and kills fewer.
class WeaponBalanceTest : public ArenaTest {
 protected:
  struct Result {
    /// In the wave.
    int enemies = 0;
    /// In the minute.
    int kills = 0;
    int escapes = 0;
  };

  void SetUp() override {
    Start();
    road = SpawnRoad({0, 0, 30}, {0, 0, -3}, 5);
    survivor = Instantiate(Template::Load("Prefabs/Scene/Player"))
                   ->GetComponentInChildren<PlayerCharacterVM>();
    survivor->Init(std::make_shared<PlayerCharacterModel>());
    survivor->GetAttackable()->SetHasForceField(true);
  }

  /// The bursts that the stage's nests let out in the standard wave, with their numbers.
  static std::vector<EnemySpawnData> StandardWave(const Arrival& arrival) {
    StageProgressService::I().SetLoopCount(arrival.loop);
    std::vector<EnemySpawnData> bursts;
    for (int nest = 1; nest <= kNestsPerStage; ++nest) {
      EnemySpawnerModel rows;
      rows.LoadMasterData(100 * arrival.field + 10 * arrival.stage + nest);
      if (const SpawnWaveData* wave = rows.GetSpawnDatasAtWave(kStandardWave)) {
        bursts.insert(bursts.end(), wave->SpawnDatas.begin(), wave->SpawnDatas.end());
      }
    }
    return bursts;
  }

  /// A minute against the wave, kept at the same strength: each enemy that falls or gets by is
  /// followed by the next of the wave, in turn, from the far end.
  Result Fight(const Arrival& arrival) {
    constexpr int kCrowd = 14;
    constexpr double kMinute = 60;
    constexpr double kStep = 0.1;
    constexpr float kLanes[] = {-1.8f, -0.6f, 0.6f, 1.8f};
    constexpr float kFarEnd = 14;
    constexpr float kRowGap = 1.5f;

    std::vector<const EnemySpawnData*> order;
    const std::vector<EnemySpawnData> bursts = StandardWave(arrival);
    for (const EnemySpawnData& burst : bursts) {
      order.insert(order.end(), burst.Count, &burst);
    }
    WeaponService::I().RentWeapon(static_cast<int>(arrival.type) + 1);
    survivor->Teleport({}, {});

    Result result{.enemies = static_cast<int>(order.size())};
    std::vector<std::pair<Ref<EnemyVM>, std::shared_ptr<EnemyModel>>> foes;
    int next = 0;
    const auto send = [&](float z) {
      const EnemySpawnData& burst = *order[next % order.size()];
      const auto actor = Instantiate<EnemyVM>(burst.Prefab, {kLanes[next % 4], 0, z});
      const auto model = std::make_shared<EnemyModel>();
      model->SetRoad(road);
      actor->Init(model);
      model->LoadMasterData(burst.EnemyId);
      actor->SetState(EnemyStateType::WalkOnRoad);
      foes.emplace_back(actor, model);
      ++next;
    };
    for (int i = 0; i < kCrowd; ++i) {
      send(kFarEnd + kRowGap * static_cast<float>(i / 4));
    }
    for (double time = 0; time < kMinute; time += kStep) {
      app->Wait(kStep);
      int gone = 0;
      for (auto& [actor, model] : foes) {
        if (!model) continue;
        if (model->IsDefeated().Value()) {
          ++result.kills;
        } else if (!actor) {
          ++result.escapes;
        }
        if (model->IsDefeated().Value() || !actor) {
          model = nullptr;
          ++gone;
        }
      }
      for (; gone > 0; --gone) {
        send(kFarEnd);
      }
    }
    for (const auto& enemy : FindComponents<EnemyVM>()) {
      if (enemy) Destroy(enemy->GetObject());
    }
    app->Wait(1);
    return result;
  }

  Ref<Road> road;
  Ref<PlayerCharacterVM> survivor;
};

TEST_F(WeaponBalanceTest, EveryWeaponKillsAtAPaceNearTheOthersWhereItArrives) {
  std::vector<std::pair<const Arrival*, Result>> results;
  for (const Arrival& arrival : kArrivals) {
    results.emplace_back(&arrival, Fight(arrival));
    ASSERT_GT(results.back().second.enemies, 0) << EnumName(arrival.type);
  }

  std::vector<int> paces;
  for (const auto& [arrival, result] : results) {
    paces.push_back(result.kills);
  }
  std::ranges::nth_element(paces, paces.begin() + paces.size() / 2);
  const int median = paces[paces.size() / 2];

  fmt::print("| weapon | loop | field | stage | enemies in the wave | kills a minute | got by |\n");
  fmt::print("| --- | --- | --- | --- | --- | --- | --- |\n");
  for (const auto& [arrival, result] : results) {
    fmt::print("| {} | {} | {} | {} | {} | {} | {} |\n", EnumName(arrival->type), arrival->loop,
               arrival->field, arrival->stage, result.enemies, result.kills, result.escapes);
  }
  for (const auto& [arrival, result] : results) {
    EXPECT_GE(2 * result.kills, median) << EnumName(arrival->type);
    EXPECT_LE(result.kills, median * 2) << EnumName(arrival->type);
  }
}

}  // namespace
}  // namespace Ravelin::InGame
