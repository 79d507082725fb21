#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class SplineProjector;
}  // namespace Engine

namespace Ravelin::InGame {

class Road;

/// Where the base camp stands at a stage: on the road beside this point, or on the point itself.
class BaseCampStopPoint final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetRoad(const Road& road) const;
  Vec3 GetStopPosition() const;
  Quat GetStopRotation() const;
  float GetRoadPercentage() const;

 private:
  bool _useTransformAsStopPosition = false;
  Ref<SplineProjector> _splineProjector;
};

}  // namespace Ravelin::InGame
