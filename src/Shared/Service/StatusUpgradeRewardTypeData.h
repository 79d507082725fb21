#pragma once

#include <string>

#include "Shared/Prelude.h"

namespace Ravelin {

/// The boosts that a player can pick for one fight. Master data uses the members' names.
enum class StatusUpgradeRewardType {
  None,
  CoinDropRateUp,
  TurretDamageUp,
  TurretFireRateUp,
  EnemyHealthReduction,
  PlayerDamageUp,
  PlayerFireRateUp
};

/// One boost: a factor that is 1 until the boost is switched on.
class StatusUpgradeRewardTypeData {
 public:
  /// Reads the boost's parameter, so master data must be loaded.
  explicit StatusUpgradeRewardTypeData(std::string type);

  const std::string& Type() const { return _type; }
  /// Always above 0.
  const ReadOnlyProperty<float>& Rate() const { return _rate; }
  float ActiveRate() const { return _activeRate; }
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool isActive);

 private:
  static constexpr float kNeutralRate = 1;

  std::string _type;
  Property<float> _rate{kNeutralRate};
  float _activeRate = kNeutralRate;
  bool _isActive = false;
};

}  // namespace Ravelin
