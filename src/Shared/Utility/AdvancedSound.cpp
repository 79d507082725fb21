/*
 * Plays one clip, given or drawn at random, on the caller's source. The random version picks a
 * clip and hands it to PlaySound, which checks the source and the player's setting.
 */
#include "Shared/Utility/AdvancedSound.h"

#include "Engine/Core/Random.h"
#include "Shared/Service/PlayerService.h"

namespace Ravelin::AdvancedSound {

void PlaySound(const Ref<AudioSource>& source, const Resource<AudioClip>& clip, bool isLoop) {
  if (!source || !PlayerService::I().Sound()) return;
  if (isLoop) {
    source->SetClip(clip);
    source->Play();
  } else {
    source->PlayOneShot(clip);
  }
}

void PlayRandomSound(const Ref<AudioSource>& source, const std::vector<Resource<AudioClip>>& clips,
                     bool isLoop) {
  // An empty list has no index to draw.
  if (clips.empty()) return;
  PlaySound(source, clips[Random::Visual().Range(0, static_cast<int>(clips.size()))], isLoop);
}

}  // namespace Ravelin::AdvancedSound
