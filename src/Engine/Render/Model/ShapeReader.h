#pragma once

#include "Engine/Render/Model/Dice.h"
#include "Engine/Render/Model/Solid.h"

namespace Engine {

class ModelEntry;

/// Builds and deforms the primitive that an entry names. Fails when it names none.
/// `rotation` is the entry's own, by which `drop` knows which way a face will look.
Solid ReadShape(ModelEntry& entry, const Quat& rotation, Dice dice);

}  // namespace Engine
