#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Spline/Spline.h"

namespace Engine {

/// Tells which place of a spline is nearest to its object, and can put another object there.
class SplineProjector : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Spline> GetSpline() const { return _spline; }
  /// Also rebuilds.
  void SetSpline(Ref<Spline> spline);

  /// The nearest place as of now; without a spline to project on, the object's own.
  SplineSample Result() const;
  /// Puts the target, if there is one, on the result and turns it along the spline.
  void Rebuild();

 private:
  void OnStart() override { Rebuild(); }

  Ref<Spline> _spline;
  Ref<Transform> _target;
};

}  // namespace Engine
