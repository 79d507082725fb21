#pragma once

#include <cstdint>

namespace Engine {

/// One run of the engine, from fresh clocks to the end of the last singleton. There is one at a
/// time; the next starts as if the process were new.
class Runtime {
 public:
  explicit Runtime(std::uint64_t seed = 0);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  /// Destroys all objects, hooks included, and then the singletons.
  ~Runtime();

  /// Runs one frame that stands for so much real time, all but the drawing.
  void Step(double realDelta);
};

}  // namespace Engine
