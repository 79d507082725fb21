#pragma once

#include <string>

#include "Shared/Prelude.h"

// What the parts of the game tell one another over the bus. The shop has a few more of its own.

namespace Ravelin::InGame {
class EnemyVM;
class Road;
enum class EnemyStateType;
}  // namespace Ravelin::InGame

namespace Ravelin {

/// A text for the HUD to announce.
struct AnnouceMessage {
  std::string Message;
};

/// Calls in every pick-up that lies on the field.
struct CollectAllCollectibles {
  Ref<Transform> Collector;
};

/// Asks the enemy factory for an enemy.
struct CreateEnemyMessage {
  Template EnemyPrefab;
  Vec3 Position;
  Quat Rotation;
  InGame::EnemyStateType InitState{};
  Ref<InGame::Road> Road;
};

/// The game takes over for a cinematic, a camp move or a game over.
struct DisableInputRequest {};

/// The game hands control back to the player.
struct EnableInputRequest {};

/// A turret was built or upgraded.
struct OnBuildTurretMessage {};

/// Coins have reached the survivor.
struct OnCoinCollectMessage {
  int Amount = 0;
};

/// Dollars have reached the survivor.
struct OnDollarCollectMessage {
  int Amount = 0;
};

/// An enemy has come out of a nest or of another enemy.
struct OnEnemySpawnMessage {
  Ref<InGame::EnemyVM> Enemy;
};

/// Sets the pause flag of the scene's model.
struct PauseMessage {
  bool IsPause = false;
};

/// Stops every enemy and ally where it stands.
struct PauseMovingRequest {};

/// Lets every enemy and ally move again.
struct ResumeMovingRequest {};

/// Asks the scene's view-model to leave for another scene.
struct SceneExitMessage {
  std::string SceneName;
};

/// Shows or hides the frame counter.
struct SetFPSCounterVisibilityMessage {
  bool IsVisible = false;
};

/// The notice mark on the inventory button may be out of date.
struct UpdateInventoryNoti {};

}  // namespace Ravelin
