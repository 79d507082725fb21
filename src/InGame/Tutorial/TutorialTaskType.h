#pragma once

namespace Ravelin::InGame {

/// The lessons of the tutorial. The numbers are saved, so new ones go at the end.
enum class TutorialTaskType {
  None,
  HowToMove,
  GetCoins,
  BuildTurret,
  GoFight,
  GoInventoryAndLevelUpWeapon,
  CheckCharacterAndWeapon,
  LevelUpWeapon,
  AvoidEnemy
};

}  // namespace Ravelin::InGame
