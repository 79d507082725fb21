#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// The trigger about the player that claims the pick-ups it touches.
class ItemCollector final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

 private:
  /// Where they fly to.
  Ref<Transform> _collectRoot;
};

}  // namespace Ravelin::InGame
