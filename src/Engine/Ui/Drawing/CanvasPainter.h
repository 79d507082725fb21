#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

class Canvas;
class DrawQueue;
class Graphic;
struct UiState;

/// Turns canvases into triangles, in drawn frames only.
class CanvasPainter : public Singleton<CanvasPainter> {
 public:
  CanvasPainter();

  void PaintInWorld(const Canvas& canvas, DrawQueue& queue, bool onTop);

 private:
  /// `density` is the pixels that one unit of the canvas covers.
  void Paint(const Canvas& canvas, float density, DrawList& list);
  void Paint(Graphic& graphic, const UiState& state, float density, bool isOnScreen,
             DrawList& list);

  // Kept for their memory.
  DrawList _worldList;
  std::vector<DrawVertex> _vertices;
  /// 0, 1, 2 and so on.
  std::vector<uint32_t> _indices;
};

}  // namespace Engine
