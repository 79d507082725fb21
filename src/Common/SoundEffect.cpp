/*
 * Passes a named effect to the audio manager, on enabling or on request.
 */
#include "Common/SoundEffect.h"

#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin {

REGISTER_COMPONENT(SoundEffect);

void SoundEffect::Describe(Fields& fields) {
  fields("_name", _name);
  fields("_playOnEnable", _playOnEnable);
}

void SoundEffect::Play() const {
  // Without an audio manager the call does nothing.
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE(_name);
}

void SoundEffect::OnEnable() {
  if (_playOnEnable) Play();
}

}  // namespace Ravelin
