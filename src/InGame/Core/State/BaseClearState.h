#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

/// What the two states that celebrate a win share: the popup.
class BaseClearState : public BaseGameLoopState {
 protected:
  /// From the popup's close to what follows, in game time.
  static constexpr float kLeaveDelay = 1;

  /// A popup that cannot be made counts as closed.
  void ShowPopUp(bool isAllClear);
  virtual void OnPopUpClosed() = 0;
};

}  // namespace Ravelin::InGame
