#pragma once

#include <string_view>

#include "Engine/Core/Ref.h"
#include "Playtest/Hands.h"

namespace Engine {
class SceneObject;
}

namespace Playtest {

/// The half of the bot that works the screens: it answers popups and spends in the inventory.
class Shopper {
 public:
  explicit Shopper(Hands& hands) : _hands(hands) {}

  /// Makes one tap or swipe, if any is called for. One that does not buy still obeys the tutorial.
  bool Act(bool buys, bool isCalm);

 private:
  bool Spend();
  /// Taps the button of that name if a touch would reach it; only one below `owner`, if given.
  bool TryTap(std::string_view name, Engine::Ref<Engine::SceneObject> owner = nullptr);
  bool TapOrScrollTo(std::string_view name, Engine::Ref<Engine::SceneObject> owner);

  Hands& _hands;
  int _swipes = 0;
};

}  // namespace Playtest
