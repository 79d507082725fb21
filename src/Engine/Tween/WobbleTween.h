#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Tween/TweenState.h"

namespace Engine {

class Random;

/// Leads an offset from zero through some points and back to zero: a shake or a punch.
class WobbleTween : public TweenState {
 public:
  using Setter = std::function<void(const Vec3& offset)>;

  static std::vector<Vec3> Path(const Shake& shake, float duration, Random& random);
  static std::vector<Vec3> Path(const Punch& punch, float duration, const Vec3& push);

  /// Wobbles of the same value of one target add up, through the setter of the first: each on its
  /// own would take the other's offset for the rest.
  WobbleTween(Identity target, const std::type_info& value, Setter set, std::vector<Vec3> path);

 private:
  struct Group {
    const std::type_info& value;
    Setter set;
    std::vector<const WobbleTween*> members;
  };

  void Show(int loop, double time) override;
  void OnEnd() override;

  std::shared_ptr<Group> _group;
  std::vector<Vec3> _path;
  Vec3 _offset;
  bool _isFirstUpdate = true;
};

}  // namespace Engine
