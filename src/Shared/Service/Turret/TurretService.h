#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Finds a turret's numbers and its template. An unknown id finds neither.
class TurretService : public Singleton<TurretService> {
 public:
  static constexpr int kNoTurret = 0;

  const TurretDTO* GetTurretData(int turretId) const;
  Template GetTurretPrefab(int turretId) const;

 private:
  const TurretDAO& _turretDataList = DBModel::I().Game.Turret;
};

}  // namespace Ravelin
