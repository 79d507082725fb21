/*
 * Rolls for each configured kind of enemy and places the children at random offsets around this
 * object. Init copies the entries into the model, and Spawn reads both them and the road from
 * there, so Init has to come first.
 */
#include "InGame/Common/Spawner/ChildEnemySpawnerVM.h"

#include "Common/Messages.h"
#include "InGame/Common/Spawner/EnemyFactory.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ChildEnemySpawnerVM);

void ChildEnemySpawnerVM::Describe(Fields& fields) {
  fields("_spawnDatas", _spawnDatas);
  fields("_scatterScale", _scatterScale);
}

void ChildEnemySpawnerVM::Init(std::shared_ptr<ChildEnemySpawnerModel> model) {
  VM::Init(std::move(model));
  _prop->SetSpawnDatas(_spawnDatas);
}

void ChildEnemySpawnerVM::Spawn() const {
  Random& random = Random::Game();
  for (const ChildEnemySpawnData& entry : _prop->SpawnDatas()) {
    // A roll above the rate skips the whole entry, not a single child.
    if (random.Value() > entry._spawnRate) continue;
    // A minimum of 1 and a maximum of 4 give 1 to 3 children.
    for (int left = random.Range(entry._minSpawnCount, entry._maxSpawnCount); left > 0; --left) {
      const Vec3 offset = random.InsideUnitSphere() * _scatterScale;
      // The offset also sets the heading, so a child faces away from the point it came from.
      const auto child = EnemyFactory::CreateEnemy(
          entry._enemyPrefab, GetTransform().Position() + offset, LookRotation(Flat(offset)),
          entry._behaviorState, _prop->GetRoad());
      if (child) Bus::Publish(OnEnemySpawnMessage{child});
    }
  }
}

}  // namespace Ravelin::InGame
