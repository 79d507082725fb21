#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Keeps its object over the middle of another element of the screen.
class Mask final : public Component {
 public:
  /// A root without a rectangle is not followed.
  void Init(Ref<SceneObject> root);

 private:
  Subscription _following;
};

}  // namespace Ravelin::InGame
