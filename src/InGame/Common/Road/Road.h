#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Spline;
}  // namespace Engine

namespace Ravelin::InGame {

/// A piece of road, or the whole of a field's.
class Road final : public Component {
 public:
  void Describe(Fields& fields) override;
  const Ref<Spline>& SplineComputer() const { return _splineComputer; }
  /// Makes this road's end and the other's start meet in the middle of the gap.
  void ConnectTo(const Road& toRoad) const;

 private:
  Ref<Spline> _splineComputer;
};

}  // namespace Ravelin::InGame
