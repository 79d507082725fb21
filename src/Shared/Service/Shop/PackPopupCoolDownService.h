#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// The "don't show again" periods of the pack offers, by the `Id` of the pack's shop row. All
/// periods end together, at the first start after the oldest of them has run out.
class PackPopupCoolDownService : public Singleton<PackPopupCoolDownService> {
 public:
  void Init();

  bool HasCoolDown(int id) const;
  void SetCoolDown(int id);
  bool ShouldResetCoolDown() const;
  void ResetAllCoolDown();

 private:
  static constexpr float HOUR_TO_SECOND = 3600;

  PlayerPackPopupCoolDownDTO* Find(int id) const;

  PlayerPackPopupCoolDownDAO& _periods = DBModel::I().Player.PlayerPackPopupCoolDown;
  float _coolDownTime = 1;  ///< In hours.
};

}  // namespace Ravelin
