#pragma once

namespace Engine {

/// What a drawn frame cost, over all cameras and the overlay.
struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
  int shadowTriangles = 0;  ///< Drawn from the sun, besides the above.
  int shadowDrawCalls = 0;
};

}  // namespace Engine
