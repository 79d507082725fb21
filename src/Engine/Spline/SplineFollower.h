#pragma once

#include "Engine/Reactive/Subject.h"
#include "Engine/Scene/Component.h"
#include "Engine/Spline/Spline.h"

namespace Engine {

/// Carries its object along a lane of a spline. Whenever it starts following, and whenever the
/// spline is replaced or rebuilt, it goes on from the place nearest to the object.
class SplineFollower : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Spline> GetSpline() const { return _spline; }
  void SetSpline(Ref<Spline> spline);

  void SetFollowing(bool isFollowing);

  /// In world units a second; negative goes toward the beginning.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  /// -1 is the spline's left edge and 1 its right edge, whichever way the follower goes.
  void SetLane(float lane) { _lane = lane; }
  /// Whether the object is turned to face the way that it goes.
  void SetTurnsObject(bool turnsObject) { _turnsObject = turnsObject; }

  /// How far along it was when last moved or projected, from 0 to 1.
  float Percent() const { return _percent; }

  /// Each fires once for an arrival; the follower then waits there.
  const Subject<>& OnEndReached() const { return _endReached; }
  const Subject<>& OnBeginningReached() const { return _beginningReached; }

 private:
  void OnWake() override;
  void OnStart() override { Project(); }

  void WatchSpline();
  void WatchFrames();
  void Project();
  void Advance();
  void MoveTo(const SplineSample& sample);

  Ref<Spline> _spline;
  float _speed = 1;
  float _lane = 0;
  bool _isFollowing = false;
  bool _turnsObject = true;

  /// A float would lose slow steps far down a long road.
  double _distance = 0;
  float _percent = 0;
  bool _hasArrived = false;
  Subscription _rebuilds;
  Subscription _frames;
  Subject<> _endReached;
  Subject<> _beginningReached;
};

}  // namespace Engine
