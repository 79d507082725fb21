#pragma once

#include <filesystem>

#include "Synth/Signal.h"

namespace Synth {

/// Writes 16-bit stereo, making the folder if need be. Throws when the file cannot be written.
void WriteWav(const Signal& signal, const std::filesystem::path& file);

}  // namespace Synth
