#pragma once

#include <vector>

#include "InGame/Common/Attackable.h"
#include "Shared/MVVM/Model.h"

namespace Ravelin::InGame {

class EnemyVM;

/// Keeps the hostile targets within an owner's reach, and names the best: the nearest enemy that is
/// chasing, else the one furthest along the road, else simply the nearest. Ties go to the later.
class EnemyDetectorModel : public Model {
 public:
  void SetTeam(TeamType team) { _team = team; }
  /// A prop never picks another prop.
  void SetBodyType(AttackableBodyType bodyType) { _bodyType = bodyType; }
  const ReadOnlyProperty<bool>& CanDetect() const { return _canDetect; }
  /// Switching off forgets every target.
  void SetCanDetect(bool canDetect);

  void OnEnter(const Component& collider);
  void OnExit(const Component& collider);
  void UpdateBestEnemy(Vec3 origin);
  void ClearEnemyData();
  /// The same, but it leaves `BestEnemy` as it is.
  void Dispose();

  const Collection<Ref<Attackable>>& Enemies() const { return _enemies; }
  const ReadOnlyProperty<Ref<Attackable>>& BestEnemy() const { return _bestEnemy; }

 private:
  struct DetectionData {
    Ref<Attackable> Enemy;
    /// Empty for a target that is no enemy actor.
    Ref<EnemyVM> Actor;
    Subscription OnDied;
  };

  bool Accepts(const Attackable& candidate) const;
  void Forget(Ref<Attackable> target);

  TeamType _team = TeamType::None;
  AttackableBodyType _bodyType = AttackableBodyType::None;
  Collection<Ref<Attackable>> _enemies;
  Property<Ref<Attackable>> _bestEnemy;
  std::vector<DetectionData> _detectionDatas;
  Property<bool> _canDetect{true};
};

}  // namespace Ravelin::InGame
