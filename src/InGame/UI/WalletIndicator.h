#pragma once

#include <optional>

#include "Shared/Prelude.h"

namespace Engine {
class Text;
class TweenAnimation;
}  // namespace Engine

namespace Ravelin::InGame {

/// Shows a balance.
class WalletIndicator final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetAmount(int amount);

 private:
  Ref<Text> _text;
  /// Plays when the balance rises.
  Ref<TweenAnimation> _gainAnimation;
  std::optional<int> _amount;
};

}  // namespace Ravelin::InGame
