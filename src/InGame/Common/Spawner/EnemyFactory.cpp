/*
 * Creates a single enemy from a template, with a fresh model and a starting state, and does the
 * same for requests from the bus once SetEvent has subscribed.
 */
#include "InGame/Common/Spawner/EnemyFactory.h"

#include "Common/Messages.h"
#include "InGame/Character/Enemy/EnemyVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyFactory);

Ref<EnemyVM> EnemyFactory::CreateEnemy(const Template& prefab, Vec3 position, Quat rotation,
                                       EnemyStateType state, Ref<Road> road) {
  // Checked before anything is created, so a refused template leaves no object behind. Callers
  // have to expect null.
  if (!prefab.GetComponent<EnemyVM>()) return nullptr;
  const auto enemy = Instantiate<EnemyVM>(prefab, position, rotation);
  const auto model = std::make_shared<EnemyModel>();
  // Set before Init, so the enemy receives a model that already has its road.
  model->SetRoad(road);
  enemy->Init(model);
  // None leaves the enemy in the state it has after Init.
  if (state != EnemyStateType::None) enemy->SetState(state);
  return enemy;
}

void EnemyFactory::SetEvent() {
  Bus::Receive<CreateEnemyMessage>().Subscribe(this, [](const CreateEnemyMessage& order) {
    CreateEnemy(order.EnemyPrefab, order.Position, order.Rotation, order.InitState, order.Road);
  });
}

}  // namespace Ravelin::InGame
