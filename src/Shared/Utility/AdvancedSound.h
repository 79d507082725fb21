#pragma once

#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Shared/Prelude.h"

/// Plays on a caller's own source, unless the player has switched sound off.
namespace Ravelin::AdvancedSound {

/// With `isLoop` the clip becomes the source's own, and loops if the source is set up to.
void PlaySound(const Ref<AudioSource>& source, const Resource<AudioClip>& clip, bool isLoop);
void PlayRandomSound(const Ref<AudioSource>& source, const std::vector<Resource<AudioClip>>& clips,
                     bool isLoop);

}  // namespace Ravelin::AdvancedSound
