#pragma once

#include "InGame/UI/Popup/BasePopup.h"

namespace Ravelin::InGame {

/// The tutorial's warning that an enemy's touch hurts.
class AvoidEnemyPopUp final : public BasePopup {
 public:
  static constexpr char kName[] = "AvoidEnemyPopUp";
};

}  // namespace Ravelin::InGame
