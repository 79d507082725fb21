#include "Engine/Audio/AudioClip.h"

#include <SDL.h>

#include <filesystem>

#include "Engine/Resources/Content.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const ContentFile& file) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.location.c_str(), &format, &bytes, &size)) {
    throw ContentError(file.name + ": " + SDL_GetError());
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  if (size == 0 || format.freq != kSampleRate || format.channels != kChannels ||
      format.format != AUDIO_S16SYS) {
    throw ContentError(file.name + ": expected 16-bit stereo samples at 44.1 kHz");
  }
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
  return std::make_shared<AudioClip>(std::filesystem::path(file.path).filename(),
                                     std::vector(samples, samples + size / sizeof *samples));
}

}  // namespace Engine
