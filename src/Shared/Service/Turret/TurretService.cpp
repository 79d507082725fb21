#include "Shared/Service/Turret/TurretService.h"

namespace Ravelin {
namespace {

// Unlike the other templates, turrets lie outside the built-in resource root.
constexpr const char* kTurretFolder = "Prefabs/Turret/";

}  // namespace

const TurretDTO* TurretService::GetTurretData(int turretId) const {
  if (turretId == kNoTurret) return nullptr;
  return _turretDataList.Find([&](const auto& row) { return row.TurretId == turretId; });
}

Template TurretService::GetTurretPrefab(int turretId) const {
  const TurretDTO* turret = GetTurretData(turretId);
  return turret ? Template::Load(kTurretFolder + turret->PrefabPath) : Template();
}

}  // namespace Ravelin
