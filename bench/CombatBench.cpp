#include <benchmark/benchmark.h>

#include "Engine/Support/TestEngine.h"
#include "InGame/Weapon/WeaponProjectileVM.h"

namespace Ravelin::InGame {
namespace {

/// One frame, not drawn, with so many coins at rest on the ground.
void CoinsLying(benchmark::State& state) {
  TestEngine engine;
  const Template coin = Template::Load("BuildIn/Prefabs/DropItem/Coin");
  for (int i = 0; i < state.range(0); ++i) {
    const Vec2 place = Random::Game().InsideUnitCircle() * 13.f;
    Instantiate(coin, {place.x, 0, place.y});
  }
  engine.Advance(3);
  for ([[maybe_unused]] auto iteration : state) {
    engine.Step();
  }
}
BENCHMARK(CoinsLying)->Arg(0)->Arg(1200)->Unit(benchmark::kMicrosecond);

/// One frame in which so many bullets are launched, and as many end in a spark.
void BulletsEachFrame(benchmark::State& state) {
  TestEngine engine;
  const Template bullet = Template::Load("BuildIn/Prefabs/WeaponProjectile/HG");
  for ([[maybe_unused]] auto iteration : state) {
    for (int i = 0; i < state.range(0); ++i) {
      const auto shot = Instantiate<WeaponProjectileVM>(bullet, kUp);
      shot->Init(std::make_shared<WeaponProjectileModel>(nullptr, TeamType::Player));
      shot->Fire(kForward * 30.f, 0.4f);
    }
    engine.Step();
  }
}
BENCHMARK(BulletsEachFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ravelin::InGame
