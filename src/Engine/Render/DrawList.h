#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Render/Blend.h"
#include "Engine/Render/Color32.h"

namespace Engine {

class Texture;
struct CameraView;

struct DrawVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color32 color;
};

/// What a run of triangles shares. Each change of it costs a draw call.
struct DrawState {
  std::shared_ptr<const Texture> texture;  ///< None is plain white.
  Blend blend = Blend::Alpha;
  Color32 addColor{0, 0, 0, 0};  ///< Its red, green and blue are added to every pixel.

  bool operator==(const DrawState&) const = default;
};

/// Unlit, two-sided, textured triangles, drawn in the order given: UI, billboards and ribbons.
class DrawList {
 public:
  /// The indices from `first` on, `count` of them, that are drawn with one state.
  struct Run {
    DrawState state;
    uint32_t first = 0;
    uint32_t count = 0;
  };

  /// Empties the list and resets its state and clip, but keeps its memory.
  void Clear();

  void SetState(const DrawState& state) { _state = state; }
  /// Cuts what is added from now on to a rectangle in x and y. It costs no draw call.
  void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

  void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
  /// The corners go round the quad, either way.
  void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
  /// Adds another list's triangles, with their own states and unclipped.
  void Append(const DrawList& other, const Mat4& transformation);

  bool IsEmpty() const { return _runs.empty(); }
  std::span<const DrawVertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  std::span<const Run> Runs() const { return _runs; }

 private:
  void AddClipped(std::vector<DrawVertex> polygon);
  void AddIndices(const DrawState& state, std::span<const uint32_t> indices, size_t firstVertex);

  std::vector<DrawVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Run> _runs;
  DrawState _state;
  std::optional<Rect> _clip;
};

}  // namespace Engine
