#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class StayArea;

enum class WayPointType {
  None,
  Coin,
  Turret,
  BattleCircle,
  CapturePoint,
  BaseCamp,
  AvoidEnemy,
  EliminateEnemy
};

/// A place that guide arrows can point to, and that notices when the player has reached it.
class WayPoint final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Only the first call counts.
  void Init();

  WayPointType Type() const { return _type; }
  /// Its number within its type.
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  /// How far short of it an arrow stops.
  float ArrowOffset() const { return _arrowOffset; }
  const Ref<SceneObject>& TargetObject() const { return _targetObject; }
  const Subject<>& OnArrived() const { return _onArrived; }

 private:
  Ref<StayArea> _stayArea;
  WayPointType _type = WayPointType::None;
  float _arrowOffset = 1;
  int _id = 0;
  Ref<SceneObject> _targetObject;
  Subject<> _onArrived;
  bool _isInitialized = false;
};

}  // namespace Ravelin::InGame
