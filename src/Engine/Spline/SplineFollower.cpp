/*
 * Moves an object along a spline by adding speed times frame time to a stored distance. One
 * subscription listens for rebuilds of the spline and measures that distance afresh from the
 * object's position; the other calls in every frame while following is on. Projecting only updates
 * the numbers, and the object itself moves in the next frame's step.
 */
#include "Engine/Spline/SplineFollower.h"

#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(SplineFollower);

void SplineFollower::Describe(Fields& fields) {
  fields("_spline", _spline);
  fields("_speed", _speed);
  fields("_lane", _lane);
  fields("_isFollowing", _isFollowing);
  fields("_turnsObject", _turnsObject);
}

void SplineFollower::SetSpline(Ref<Spline> spline) {
  _spline = spline;
  WatchSpline();
  Project();
}

void SplineFollower::SetFollowing(bool isFollowing) {
  // Repeating the current value must not project again, as that would also clear the arrival and
  // let its event fire twice.
  if (isFollowing == _isFollowing) return;
  _isFollowing = isFollowing;
  WatchFrames();
  if (isFollowing) Project();
}

void SplineFollower::OnWake() {
  WatchSpline();
  WatchFrames();
}

void SplineFollower::WatchSpline() {
  _rebuilds.Dispose();
  if (_spline) _rebuilds = _spline->OnRebuilt().Subscribe(this, [this] { Project(); });
}

void SplineFollower::WatchFrames() {
  _frames.Dispose();
  if (_isFollowing) _frames = EveryFrame([this] { Advance(); });
}

void SplineFollower::Project() {
  if (!_spline) return;
  const SplineSample sample = _spline->Project(GetTransform().Position());
  _distance = sample.distance;
  _percent = sample.percent;
  _hasArrived = false;
}

void SplineFollower::Advance() {
  if (!_spline) return;
  // Asked for before `_distance` is read: this may rebuild the spline, whose signal projects the
  // object and so replaces `_distance` with one that fits the new path.
  const SplinePath& path = _spline->Path();
  // A spline that has been emptied to be filled again has no end to reach.
  if (path.Length() == 0) return;

  _distance = std::clamp<double>(_distance + _speed * Time::Delta(), 0, path.Length());
  MoveTo(path.At(static_cast<float>(_distance)));

  // The clamp returns the bound itself, so comparing for equality is exact. On a path of length
  // 10, a step from 9.9 to 10.1 is stored as 10.
  const bool isAtEnd = _speed > 0 && _distance == path.Length();
  const bool isAtBeginning = _speed < 0 && _distance == 0;
  // The exchange stores this frame's state and yields the last one, so only the frame of arrival
  // gets past here. At speed 0 it is skipped, and a follower stopped at an end does not arrive
  // again when it resumes.
  if (_speed == 0 || std::exchange(_hasArrived, isAtEnd || isAtBeginning)) return;
  if (isAtEnd) _endReached.Emit();
  if (isAtBeginning) _beginningReached.Emit();
}

void SplineFollower::MoveTo(const SplineSample& sample) {
  _percent = sample.percent;
  if (!_turnsObject) return GetTransform().SetPosition(sample.InLane(_lane));
  const Vec3 heading = _speed < 0 ? -sample.forward : sample.forward;
  GetTransform().SetPositionAndRotation(sample.InLane(_lane), LookRotation(heading));
}

}  // namespace Engine
