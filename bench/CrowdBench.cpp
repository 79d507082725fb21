#include <benchmark/benchmark.h>

#include "Engine/Resources/Content.h"
#include "InGame/Camera/DynamicCulling.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Road/Road.h"
#include "InGame/Common/Spawner/EnemyFactory.h"
#include "InGame/Weapon/WeaponProjectileVM.h"
#include "Support/MasterTables.h"
#include "Support/TestApp.h"

namespace Ravelin::InGame {
namespace {

/// The crowd is as dense at every size, so a larger one takes more of the road.
constexpr float kMetresPerEnemy = 0.2f;
/// Few enough that nobody comes to the end of the road, and no bullet to the end of its flight.
constexpr int kFrames = 600;

Ref<Road> LayRoad(const TempFolder& content) {
  Content::I().AddOverlay(content.Path());
  content.Write("Road.yaml", R"(
components:
  Road: {_splineComputer: .}
  Spline:
    _points:
      - {position: [0, 0, 250], width: 5}
      - {position: [2, 0, 150], width: 5}
      - {position: [-2, 0, 50], width: 5}
      - {position: [0, 0, -50], width: 5}
)");
  return Instantiate<Road>(Template::Load("Road"));
}

void SpawnEnemy(int index, Vec3 place, Ref<Road> road) {
  constexpr std::array kKinds{"Zombie", "Runner", "Spider", "Octopus", "Digger"};
  const auto path = fmt::format("BuildIn/Prefabs/Enemy/{}", kKinds[index % kKinds.size()]);
  EnemyFactory::CreateEnemy(Template::Load(path), place, {}, EnemyStateType::WalkOnRoad, road);
}

/// It creeps along beside the road, where it is swept in every step but hits nothing.
void FireBullet(Vec3 place) {
  const auto shot = Instantiate<WeaponProjectileVM>(
      Template::Load("BuildIn/Prefabs/WeaponProjectile/HG"), place + Vec3{6, 1, 0});
  shot->Init(std::make_shared<WeaponProjectileModel>(nullptr, TeamType::Player));
  shot->Fire(-kForward * 3.f, /*lifeTime=*/60);
}

/// One whole frame, not drawn: so many enemies on a road, as many coins lying about, and a third as
/// many bullets in flight.
void Crowd(benchmark::State& state) {
  const TempFolder content;
  TestApp app({TestApp::kNoScene});
  if (!LoadDataStore(app)) return state.SkipWithError("The data store did not load");
  const Ref<Road> road = LayRoad(content);
  const Template coin = Template::Load("BuildIn/Prefabs/DropItem/Coin");
  for (int i = 0; i < state.range(0); ++i) {
    const Vec3 place = kForward * (static_cast<float>(i) * kMetresPerEnemy);
    SpawnEnemy(i, place, road);
    Instantiate(coin, place + Vec3{Random::Game().Range(-8.f, 8.f), 0, 0});
    if (i % 3 == 0) FireBullet(place);
  }
  app.Wait(3);

  for ([[maybe_unused]] auto iteration : state) {
    app.Step();
  }
  state.counters["enemies"] = static_cast<double>(FindComponents<EnemyVM>().size());
  state.counters["bullets"] = static_cast<double>(FindComponents<WeaponProjectileVM>().size());
}
BENCHMARK(Crowd)->Arg(300)->Arg(1200)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// One whole frame, not drawn, with twenty aliens on a road: within the camera's zone, or not.
void Aliens(benchmark::State& state) {
  constexpr int kCount = 20;
  const TempFolder content;
  TestApp app({TestApp::kNoScene});
  if (!LoadDataStore(app)) return state.SkipWithError("The data store did not load");
  const Ref<Road> road = LayRoad(content);
  const Template prefab = Template::Load("BuildIn/Prefabs/Enemy/Alien");
  for (int i = 0; i < kCount; ++i) {
    const Vec3 place = kForward * static_cast<float>(i);
    const auto alien =
        EnemyFactory::CreateEnemy(prefab, place, {}, EnemyStateType::WalkOnRoad, road);
    if (state.range(0)) alien->GetObject().GetComponentInChildren<DynamicCulling>()->OnVisible();
  }
  app.Wait(3);

  for ([[maybe_unused]] auto iteration : state) {
    app.Step();
  }
}
BENCHMARK(Aliens)->ArgName("seen")->Arg(0)->Arg(1)->Iterations(kFrames)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace Ravelin::InGame
