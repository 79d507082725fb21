#pragma once

namespace Ravelin::InGame {

/// Who holds a stage, as the world map shows it.
struct WorldMapStrategyData {
  enum class AreaType { Player, Enemy, Boss };

  WorldMapStrategyData(bool isCaptured, bool existBoss)
      : Type(isCaptured ? AreaType::Player : (existBoss ? AreaType::Boss : AreaType::Enemy)) {}

  bool IsCaptured() const { return Type == AreaType::Player; }
  bool ExistBoss() const { return Type == AreaType::Boss; }

  AreaType Type;
};

}  // namespace Ravelin::InGame
