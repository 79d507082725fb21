#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// Welcomes back a player who stayed away long: each grace ticket spares one interstitial at the
/// start of a wave. Tickets last for this run of the app only.
class InterCoolDownService : public Singleton<InterCoolDownService> {
 public:
  void Init();

  bool HasEnoughTicket() const { return _interTicketCount > 0; }
  void ConsumeTicket() { _interTicketCount = HasEnoughTicket() ? _interTicketCount - 1 : 0; }
  void RefillTicket() { _interTicketCount = _interTicketMaxCount; }

  /// Whether the previous start lies far enough back. A first start is no return.
  bool IsOverDeactivationDuration() const;
  void UpdateLastActiveTime();
  void ResetLastActiveTime();

 private:
  SavedRow<PlayerInterCoolDownDTO> _coolDown{DBModel::I().Player.PlayerInterCoolDown};
  int _interTicketCount = 0;
  int _interTicketMaxCount = 3;
  int _requiredDeactivationDurationInHour = 0;
};

}  // namespace Ravelin
