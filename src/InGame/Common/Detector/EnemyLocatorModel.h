/*
 * Declares the list of candidate enemies, the rule for choosing among them and the observable
 * result. The owner fills the list and sets the rule and camp, then calls the update repeatedly,
 * because no setter chooses again by itself.
 */
#pragma once

#include <vector>

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class BaseCampVM;
class EnemyVM;

// CloseToBaseCamp ranks road walkers by progress and others by distance; the simple form uses
// distance for all.
enum class EnemyLocatorFindMethod { None, CloseToBaseCampSimple, CloseToBaseCamp, CloseToCamera };

/// Chooses the enemy that the pointer at the screen's edge shows. Ties go to the earlier.
class EnemyLocatorModel : public Model {
 public:
  EnemyLocatorModel();

  void AddEnemy(Ref<EnemyVM> enemy) { _enemies.push_back(enemy); }
  void AddEnemies(const std::vector<Ref<EnemyVM>>& enemies);
  void RemoveEnemy(Ref<EnemyVM> enemy);
  void RemoveEnemies(const std::vector<Ref<EnemyVM>>& enemies);
  /// Bosses stay.
  void RemoveAllEnemies();
  void SetFindMethod(EnemyLocatorFindMethod method) { _findMethod = method; }
  void SetBaseCamp(Ref<BaseCampVM> baseCamp) { _baseCamp = baseCamp; }
  void UpdateMostCloseEnemy();

  const std::vector<Ref<EnemyVM>>& Enemies() const { return _enemies; }
  const ReadOnlyProperty<Ref<EnemyVM>>& MostCloseEnemy() const { return _mostCloseEnemy; }

 private:
  float ScoreOf(const EnemyVM& enemy) const;

  std::vector<Ref<EnemyVM>> _enemies;
  // Set only by UpdateMostCloseEnemy, so a removed enemy can remain here until then.
  Property<Ref<EnemyVM>> _mostCloseEnemy;
  EnemyLocatorFindMethod _findMethod = EnemyLocatorFindMethod::CloseToBaseCamp;
  Ref<BaseCampVM> _baseCamp;
  // Taken once, at construction. While it is empty, CloseToCamera scores every enemy 0 and the
  // first in the list wins.
  Ref<Transform> _cameraTransform;
};

}  // namespace Ravelin::InGame
