/*
 * Moves an object between local height 0 and _hideHeight, either at once or through a task held in
 * _motion. Show and Hide both clear _motion first, so that a rise and a sink do not compete for
 * the same height. The object is active for the whole of a move: it is switched on before a rise
 * and off after a sink.
 */
#include "InGame/Common/Gate/ShelterGroup.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Tween/Tween.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ShelterGroup);

void ShelterGroup::Describe(Fields& fields) {
  fields("_showDelay", _showDelay);
  fields("_showDuration", _showDuration);
  fields("_hideDuration", _hideDuration);
  fields("_hideHeight", _hideHeight);
  fields("_shakeStrength", _shakeStrength);
  fields("_shakeVibrato", _shakeVibrato);
  fields("_buildParticle", _buildParticle);
}

void ShelterGroup::Show(bool isInstant) {
  _motion.Clear();
  GetObject().SetActive(true);
  if (isInstant) return SetHeight(0);
  _motion.Run(Rise());
}

void ShelterGroup::Hide(bool isInstant) {
  _motion.Clear();
  if (!isInstant) {
    _motion.Run(Sink());
    return;
  }
  SetHeight(_hideHeight);
  GetObject().SetActive(false);
}

Task ShelterGroup::Rise() {
  PlayBuildParticle();
  co_await Delay(_showDelay);
  // The shake is not awaited, so it plays alongside the rise. Both last _showDuration, and the
  // particles are stopped once the rise is over.
  Tween::ShakePosition(GetTransform(), _showDuration,
                       {.strength = _shakeStrength, .vibrato = _shakeVibrato});
  co_await Tween::LocalMoveY(GetTransform(), 0, _showDuration);
  StopBuildParticle();
}

Task ShelterGroup::Sink() {
  co_await Tween::LocalMoveY(GetTransform(), _hideHeight, _hideDuration);
  // This waits for the sink to end. A Show before then clears the motion, and the object stays
  // active.
  GetObject().SetActive(false);
}

void ShelterGroup::SetHeight(float height) const {
  const Vec3 position = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({position.x, height, position.z});
}

void ShelterGroup::PlayBuildParticle() const {
  if (_buildParticle) _buildParticle->Play();
}

void ShelterGroup::StopBuildParticle() const {
  if (_buildParticle) _buildParticle->Stop();
}

}  // namespace Ravelin::InGame
