/*
 * Builds paths of offsets that begin and end at zero, and plays them as tweens. Tweens that wobble
 * the same value of the same target share a group, found through the running tweens. Each one
 * stores its own offset, and the group's setter receives the sum.
 */
#include "Engine/Tween/WobbleTween.h"

#include <algorithm>
#include <utility>

#include "Engine/Tween/TweenRunner.h"

namespace Engine {
namespace {

/// `offsetAt` is asked for each turning point in order, with a strength that fades from 1.
template <class OffsetAt>
std::vector<Vec3> BuildPath(int vibrato, float duration, OffsetAt offsetAt) {
  // A vibrato of 10 over 0.5 seconds gives 5 legs, so 6 points. At least two legs leave room for
  // one turning point.
  const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  std::vector<Vec3> path(legs + 1, Vec3(0));
  // The first and last points stay zero. With 5 legs the four strengths are 1, 0.8, 0.6 and 0.4.
  for (int i = 0; i < legs - 1; ++i) {
    path[i + 1] = offsetAt(i, 1 - static_cast<float>(i) / static_cast<float>(legs));
  }
  return path;
}

}  // namespace

std::vector<Vec3> WobbleTween::Path(const Shake& shake, float duration, Random& random) {
  float roll = random.Range(0.f, 360.f);
  return BuildPath(shake.vibrato, duration, [&](int, float fade) {
    // The roll accumulates from call to call, so each swing goes roughly opposite to the one
    // before.
    roll += 180 + random.Range(-shake.randomness, shake.randomness);
    const float yaw = random.Range(-shake.randomness, shake.randomness);
    const Vec3 direction = Euler({0, yaw, roll}) * Vec3(1, 0, 0);
    return direction * shake.axes * shake.strength * (shake.fadeOut ? fade : 1);
  });
}

std::vector<Vec3> WobbleTween::Path(const Punch& punch, float duration, const Vec3& push) {
  return BuildPath(punch.vibrato, duration, [&](int swing, float fade) {
    // Odd swings go backwards, scaled by the elasticity: at 0.5 and with 5 legs the factors are 1,
    // -0.4, 0.6 and -0.2.
    return push * fade * (swing % 2 == 0 ? 1 : -punch.elasticity);
  });
}

WobbleTween::WobbleTween(Identity target, const std::type_info& value, Setter set,
                         std::vector<Vec3> path)
    : _path(std::move(path)) {
  for (const auto& tween : TweenRunner::I().TweensOf(target)) {
    const auto* other = dynamic_cast<const WobbleTween*>(tween.get());
    if (other && other->_group->value == value) _group = other->_group;
  }
  if (!_group) _group = std::make_shared<Group>(value, std::move(set));
  // The group holds plain pointers, so OnEnd must take this one out before the tween is destroyed.
  _group->members.push_back(this);
}

void WobbleTween::OnEnd() {
  std::erase(_group->members, this);
  TweenState::OnEnd();
}

void WobbleTween::Show(int loop, double time) {
  // A move that starts in the same frame must read its start undisturbed.
  if (std::exchange(_isFirstUpdate, false)) return;

  const size_t legs = _path.size() - 1;
  const float along = std::clamp(Progress(loop, time), 0.f, 1.f) * static_cast<float>(legs);
  // At progress 1 `along` equals `legs`; staying on the last leg then gives a share of 1, which is
  // the path's end.
  const size_t leg = std::min(static_cast<size_t>(along), legs - 1);
  const float share = Evaluate(Ease::InOutQuad, along - static_cast<float>(leg));
  _offset = glm::mix(_path[leg], _path[leg + 1], share);

  Vec3 total;
  for (const WobbleTween* member : _group->members) {
    total += member->_offset;
  }
  _group->set(total);
}

}  // namespace Engine
