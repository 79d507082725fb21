/*
 * Gives the player a full set of tickets at start after a long enough absence, and none otherwise.
 * Init takes its limits from ParameterService, so the master data must be loaded before it runs.
 */
#include "Shared/Service/InterCoolDownService.h"

#include "Shared/Service/ParameterService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

void InterCoolDownService::Init() {
  const auto& parameters = ParameterService::I();
  _interTicketMaxCount = parameters.GetInt("inter_cooldown_ticket_max_count");
  _requiredDeactivationDurationInHour =
      parameters.GetInt("inter_cooldown_required_deactivation_duration_in_hour");
  // This check must come before the new time is stored, or the absence would be measured from this
  // very moment.
  _interTicketCount = IsOverDeactivationDuration() ? _interTicketMaxCount : 0;
  UpdateLastActiveTime();
}

bool InterCoolDownService::IsOverDeactivationDuration() const {
  return _coolDown->LastActiveDate != 0 &&
         QMTimeUtil::HaveHoursPassed(_coolDown->LastActiveDate,
                                     _requiredDeactivationDurationInHour);
}

void InterCoolDownService::UpdateLastActiveTime() {
  _coolDown.Store(&PlayerInterCoolDownDTO::LastActiveDate, QMTimeUtil::GetNow());
}

void InterCoolDownService::ResetLastActiveTime() {
  // With 0 stored, the next Init sees a first start and gives no tickets.
  _coolDown.Store(&PlayerInterCoolDownDTO::LastActiveDate, 0);
}

}  // namespace Ravelin
