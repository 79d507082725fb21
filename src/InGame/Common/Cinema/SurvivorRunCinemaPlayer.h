#pragma once

#include <memory>
#include <vector>

#include "InGame/Common/Cinema/CinemaPlayer.h"

namespace Engine {
class SplineFollower;
}  // namespace Engine

namespace Ravelin::InGame {

class AllyVM;
class BaseCampVM;
class EnemyModel;
class EnemyVM;
class FenceGate;
class Road;

/// The intro: a survivor runs for the camp, whose door shuts in the faces of his pursuers. They
/// stay behind for the player to kill.
class SurvivorRunCinemaPlayer final : public CinemaPlayer {
 public:
  void Describe(Fields& fields) override;
  CinemaType Type() const override { return CinemaType::SurvivorRunIntro; }
  Task Play() override;
  void CompleteImmediately() override;

  void SetGate(Ref<FenceGate> gate) { _gate = gate; }
  void SetBaseCamp(Ref<BaseCampVM> baseCamp) { _baseCamp = baseCamp; }
  const std::vector<Ref<EnemyVM>>& Enemies() const { return _enemies; }
  /// Made by `Play`.
  const std::vector<std::shared_ptr<EnemyModel>>& EnemyModels() const { return _enemyModels; }

 private:
  /// The cameras, and the end of the run.
  Task PlayShots();
  Task ShutGateLater();
  void StartPursuit();
  void StartEscort() const;
  void ShutGate();

  Ref<VirtualCamera> _shelterCamera;
  Ref<Road> _road;
  Ref<SplineFollower> _splineFollower;
  /// They run the road backwards, so their speed must be negative; the door's shutting negates it.
  std::vector<Ref<EnemyVM>> _enemies;
  /// They run with the survivor, and are gone when the intro ends.
  std::vector<Ref<AllyVM>> _allies;
  float _runCamToShelterCamTransitionDuration = 4;
  float _shelterCamToPlayerCamTransitionDuration = 2;
  float _cinemaEndDelay = 1.5f;
  /// From the start.
  float _gateCloseDelay = 1;

  Ref<FenceGate> _gate;
  Ref<BaseCampVM> _baseCamp;
  std::vector<std::shared_ptr<EnemyModel>> _enemyModels;
};

}  // namespace Ravelin::InGame
