#pragma once

#include "InGame/Common/Cinema/CinemaPlayer.h"

namespace Ravelin::InGame {

/// A look at the boss that waits further up the road.
class BossAppearCinemaPlayerBase final : public CinemaPlayer {
 public:
  CinemaType Type() const override { return CinemaType::BossAppear; }
  Task Play() override;
};

}  // namespace Ravelin::InGame
