#include "Shared/Service/StatusUpgradeRewardTypeData.h"

#include <utility>

#include "Shared/Service/ParameterService.h"

namespace Ravelin {

StatusUpgradeRewardTypeData::StatusUpgradeRewardTypeData(std::string type)
    : _type(std::move(type)) {
  // Damage is multiplied and divided by rates, so a missing parameter must not become 0.
  const float rate = ParameterService::I().GetParam("status_upgrade_reward_" + _type);
  if (rate > 0) _activeRate = rate;
}

void StatusUpgradeRewardTypeData::SetIsActive(bool isActive) {
  _rate.Set(isActive ? _activeRate : kNeutralRate);
  _isActive = isActive;
}

}  // namespace Ravelin
