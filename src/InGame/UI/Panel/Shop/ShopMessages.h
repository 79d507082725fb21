#pragma once

namespace Ravelin::InGame {

/// A fight has begun, which may be the moment to advertise a pack.
struct ShopAppealMessage {
  /// The master data's id of the stage.
  int StageId = 0;
  int Wave = 0;
};

/// Whether the shop is unlocked and has something to sell.
struct ShopEnableMessage {
  bool Enable = false;
};

}  // namespace Ravelin::InGame
