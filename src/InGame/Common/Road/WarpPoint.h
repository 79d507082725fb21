#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// A trigger on the road that sends the enemies who can warp to its exit.
class WarpPoint final : public Component {
 public:
  void Describe(Fields& fields) override { fields("_exitPointObj", _exitPointObj); }
  Vec3 EntrancePoint() const { return GetTransform().Position(); }
  Vec3 ExitPoint() const { return _exitPointObj ? _exitPointObj->Position() : EntrancePoint(); }

 private:
  Ref<Transform> _exitPointObj;
};

}  // namespace Ravelin::InGame
