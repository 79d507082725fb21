#pragma once

#include <vector>

#include "Engine/Render/Model/Dice.h"

namespace Engine {

class ModelEntry;

/// Where the copies of an entry go, by its `repeat`, `radial`, `places`, `along` and `scatter`.
/// With none of them there is one, in place.
std::vector<Mat4> ReadCopies(ModelEntry& entry, Dice dice);

/// The entry in place, and each of the reflections that its `mirror` asks for.
std::vector<Mat4> ReadMirrors(ModelEntry& entry);

}  // namespace Engine
