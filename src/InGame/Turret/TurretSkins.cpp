/*
 * Plays the firing effects of turrets: one skin starts its particles anew for each projectile, the
 * other keeps a flame going from the beginning of fire to its end.
 */
#include "InGame/Turret/TurretSkins.h"

#include "Engine/Effects/ParticleSystem.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(CommonTurretSkin);
REGISTER_COMPONENT(FlameThrowerTurretSkin);

void CommonTurretSkin::Describe(Fields& fields) { fields("_shootParticle", _shootParticle); }

void CommonTurretSkin::OnShoot() {
  if (_shootParticle) _shootParticle->Play();
}

void FlameThrowerTurretSkin::Describe(Fields& fields) {
  fields.Required("_flameParticle", _flameParticle);
}

void FlameThrowerTurretSkin::OnShootBegin() { _flameParticle->Play(); }
void FlameThrowerTurretSkin::OnShootEnd() { _flameParticle->Stop(); }

}  // namespace Ravelin::InGame
