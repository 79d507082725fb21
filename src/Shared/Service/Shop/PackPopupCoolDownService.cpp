/*
 * Keeps a saved row for each pack whose offer was silenced. Ending a period only clears its flag,
 * and the next SetCoolDown for that pack reuses the row. HasCoolDown reads the flag alone, without
 * looking at the clock.
 */
#include "Shared/Service/Shop/PackPopupCoolDownService.h"

#include <algorithm>

#include "Shared/Service/ParameterService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

void PackPopupCoolDownService::Init() {
  _coolDownTime = ParameterService::I().GetParam("pack_popup_dont_show_again_hour");
  // Needs the length read just above, or the periods would be measured against the default of one
  // hour.
  if (ShouldResetCoolDown()) ResetAllCoolDown();
}

bool PackPopupCoolDownService::HasCoolDown(int id) const {
  const auto* period = Find(id);
  return period && period->IsCoolDown;
}

void PackPopupCoolDownService::SetCoolDown(int id) {
  auto* period = Find(id);
  if (!period) period = &_periods.Add({.Id = id});
  period->IsCoolDown = true;
  period->LastCoolDownBeginDate = QMTimeUtil::GetNow();
  _periods.SaveAll();
}

bool PackPopupCoolDownService::ShouldResetCoolDown() const {
  // Idle rows keep old dates, which would end every new period at once.
  return std::ranges::any_of(_periods.Values(), [this](const auto& period) {
    // Subtracts before converting, since a float cannot hold large counts of seconds exactly.
    const auto age = static_cast<float>(QMTimeUtil::GetNow() - period.LastCoolDownBeginDate);
    // A length of 24 hours gives 86400 seconds; a period of exactly that age still holds.
    return period.IsCoolDown && age > _coolDownTime * HOUR_TO_SECOND;
  });
}

void PackPopupCoolDownService::ResetAllCoolDown() {
  for (auto& period : _periods.Values())
    period.IsCoolDown = false;
  _periods.SaveAll();
}

PlayerPackPopupCoolDownDTO* PackPopupCoolDownService::Find(int id) const {
  return _periods.Find([&](const auto& row) { return row.Id == id; });
}

}  // namespace Ravelin
