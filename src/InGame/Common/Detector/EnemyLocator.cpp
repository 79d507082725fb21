/*
 * Joins spawn messages, a repeating timer and a screen pointer. Spawned enemies go into the model,
 * the timer makes the model choose among them, and the choice is passed on to the pointer as its
 * target.
 */
#include "InGame/Common/Detector/EnemyLocator.h"

#include "Common/Messages.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/UI/Locator/Locator.h"
#include "InGame/UI/Locator/LocatorManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyLocator);

void EnemyLocator::Init(std::shared_ptr<EnemyLocatorModel> model) {
  // Without a manager the pointer stays empty, and the handler in Bind then returns early.
  if (const auto manager = LocatorManager::Instance())
    _locator = manager->CreateLocator(LocatorType::Enemy);
  VM::Init(std::move(model));
}

void EnemyLocator::Bind() {
  _prop->MostCloseEnemy().Subscribe(this, [this](const Ref<EnemyVM>& enemy) {
    if (!_locator) return;
    if (!enemy) return _locator->SetTarget(nullptr, nullptr);
    _locator->SetTarget(enemy->GetTransform(), enemy->GetAttackable());
  });
}

void EnemyLocator::SetEvent() {
  Timer::Every(this, _bestEnemyUpdateInterval, [this] { _prop->UpdateMostCloseEnemy(); });
  Bus::Receive<OnEnemySpawnMessage>().Subscribe(
      this, [this](const auto& message) { _prop->AddEnemy(message.Enemy); });
}

}  // namespace Ravelin::InGame
