#pragma once

#include <gmock/gmock.h>

#include "Engine/Support/TestEngine.h"

namespace Engine {

/// The fixture of the engine's tests.
class EngineTest : public testing::Test, public TestEngine {
 protected:
  /// An owner that lasts to the end of the test.
  Scope scope;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

/// Matches a vector, but for rounding.
inline auto IsAt(Vec3 expected) { return IsNear(expected, 1e-3f); }

}  // namespace Engine

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace glm
