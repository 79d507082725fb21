/*
 * Keeps a list of enemies and publishes the one with the lowest score. The score is a distance or
 * the share of road still to walk, depending on the find method. Changes to the list do not touch
 * the published choice until the next update.
 */
#include "InGame/Common/Detector/EnemyLocatorModel.h"

#include "Engine/Render/Camera.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"

namespace Ravelin::InGame {

EnemyLocatorModel::EnemyLocatorModel() {
  if (const auto camera = Camera::Main()) _cameraTransform = camera->GetTransform();
}

void EnemyLocatorModel::AddEnemies(const std::vector<Ref<EnemyVM>>& enemies) {
  _enemies.insert(_enemies.end(), enemies.begin(), enemies.end());
}

void EnemyLocatorModel::RemoveEnemy(Ref<EnemyVM> enemy) {
  // Adding does not check for duplicates, and this takes out one entry, so an enemy added twice
  // stays once.
  const auto found = std::ranges::find(_enemies, enemy);
  if (found != _enemies.end()) _enemies.erase(found);
}

void EnemyLocatorModel::RemoveEnemies(const std::vector<Ref<EnemyVM>>& enemies) {
  // The loop runs over a copy, because a caller may pass Enemies() itself, which RemoveEnemy
  // shrinks.
  for (const Ref<EnemyVM>& enemy : std::vector(enemies)) {
    RemoveEnemy(enemy);
  }
}

void EnemyLocatorModel::RemoveAllEnemies() {
  std::erase_if(_enemies, [](const Ref<EnemyVM>& enemy) { return !enemy || !enemy->IsBoss(); });
}

void EnemyLocatorModel::UpdateMostCloseEnemy() {
  // Empty references must go first, since the scoring below dereferences each entry.
  std::erase_if(_enemies, std::logical_not());
  if (_enemies.empty()) return _mostCloseEnemy.Set(nullptr);
  // The last choice stays published.
  if (_findMethod == EnemyLocatorFindMethod::None) return;
  _mostCloseEnemy.Set(*std::ranges::min_element(
      _enemies, {}, [this](const auto& enemy) { return ScoreOf(*enemy); }));
}

float EnemyLocatorModel::ScoreOf(const EnemyVM& enemy) const {
  const Vec3 position = enemy.GetTransform().Position();
  if (_findMethod == EnemyLocatorFindMethod::CloseToCamera) {
    return _cameraTransform ? Distance(position, _cameraTransform->Position()) : 0;
  }
  if (_findMethod == EnemyLocatorFindMethod::CloseToBaseCamp &&
      enemy.GetState() == EnemyStateType::WalkOnRoad) {
    // A road percentage of 0.75 scores 0.25, while an enemy in another state scores its plain
    // distance, so one 5 units from the camp loses to this walker.
    return 1 - enemy.GetRoadPercentage();
  }
  return _baseCamp ? Distance(position, _baseCamp->GetTransform().Position()) : 0;
}

}  // namespace Ravelin::InGame
