/*
 * Plays an optional particle effect in one of two modes. A burst restarts from OnShoot and ignores
 * the begin and end of firing; a stream runs between those two and ignores single shots.
 */
#include "InGame/Weapon/CommonWeaponSkin.h"

#include "Engine/Effects/ParticleSystem.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(CommonWeaponSkin);

void CommonWeaponSkin::Describe(Fields& fields) {
  WeaponSkinBase::Describe(fields);
  fields("_shootParticle", _shootParticle);
  fields("_isParticleTypeBurst", _isParticleTypeBurst);
}

void CommonWeaponSkin::OnShootBegin() {
  if (_shootParticle && !_isParticleTypeBurst) _shootParticle->Play();
}

void CommonWeaponSkin::OnShootEnd() {
  if (_shootParticle && !_isParticleTypeBurst) _shootParticle->Stop();
}

void CommonWeaponSkin::OnShoot() {
  if (_shootParticle && _isParticleTypeBurst) _shootParticle->Play();
}

}  // namespace Ravelin::InGame
