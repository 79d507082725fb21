#pragma once

#include <filesystem>

#include "Synth/Signal.h"

namespace Synth {

/// Turns a recipe file into finished sound, at its stated loudness and never above -1 dB.
/// Throws `RecipeError`.
Signal RenderRecipe(const std::filesystem::path& file);

}  // namespace Synth
