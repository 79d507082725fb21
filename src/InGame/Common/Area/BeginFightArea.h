#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Ravelin::InGame {

class StayArea;
class WayPoint;

/// The circle whose filling starts a stage's fight.
class BeginFightArea final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();
  void Show();
  void Hide(bool isInstant);
  const Ref<WayPoint>& GetWayPoint() const { return _wayPoint; }
  void SetWayPointID(int id) const;

  Subject<> OnBeginFight;

 private:
  Ref<StayArea> _stayArea;
  Ref<Image> _progressBar;
  Ref<WayPoint> _wayPoint;
  Vec3 _fullScale{1};
};

}  // namespace Ravelin::InGame
