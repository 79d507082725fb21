#pragma once

#include <algorithm>

namespace Ravelin::InGame {

/// The head count of one wave.
struct WaveData {
  WaveData() = default;
  /// A wave of `count` enemies, none of them down yet. The table is built from empty rows instead.
  WaveData(int count, bool hasBoss) : EnemyCount(count), HasBoss(hasBoss), MaxEnemyCount(count) {}

  void AddEnemyCount(int count) {
    EnemyCount += count;
    MaxEnemyCount = std::max(MaxEnemyCount, EnemyCount);
  }
  void AddEnemySpawnCount(int count) { EnemySpawnCount += count; }

  /// Those not yet defeated, spawned or not.
  int EnemyCount = 0;
  bool HasBoss = false;
  /// The most that `EnemyCount` has been: the whole of which progress is a share.
  int MaxEnemyCount = 0;
  int EnemySpawnCount = 0;
};

}  // namespace Ravelin::InGame
