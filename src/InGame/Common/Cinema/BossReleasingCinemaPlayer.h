#pragma once

#include "InGame/Common/Cinema/CinemaPlayer.h"

namespace Ravelin::InGame {

/// The boss is let loose.
class BossReleasingCinemaPlayer final : public CinemaPlayer {
 public:
  CinemaType Type() const override { return CinemaType::BossReleasing; }
  Task Play() override;
  /// The moment at which the boss may walk.
  const Subject<>& OnStartMovingEvent() const { return _onStartMoving; }
  void OnBossRelease() { _onStartMoving.Emit(); }

 private:
  Subject<> _onStartMoving;
};

}  // namespace Ravelin::InGame
