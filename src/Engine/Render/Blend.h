#pragma once

namespace Engine {

/// How what is drawn combines with what lies behind it.
enum class Blend { Opaque, Alpha, Additive };

}  // namespace Engine
