#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Render/Bounds.h"
#include "Engine/Render/Color32.h"
#include "Engine/Render/GpuKey.h"

namespace Engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color32 color;
  uint8_t glow = 0;    ///< At 255 the vertex shows its own colour whatever the light.
  uint8_t tint = 255;  ///< How much the material's colour affects the vertex.
};

/// Coloured triangles. The front of a triangle is the side from which it runs clockwise.
/// A mesh may be rebuilt every frame; it is uploaded when next drawn.
class Mesh {
 public:
  Mesh() = default;
  /// Throws when an index is out of range or the last triangle is incomplete.
  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

  void Clear();
  /// Replaces everything with white triangles, and computes their normals. Throws as above.
  void Set(std::span<const Vec3> positions, std::span<const uint32_t> indices);
  /// Moves the vertices, keeping their colours and triangles, and computes the normals again.
  void SetPositions(std::span<const Vec3> positions);
  /// Adds a transformed copy of another mesh, its colours multiplied as a material's would.
  void Append(const Mesh& other, const Mat4& transformation = Mat4(1),
              const Color& tint = {1, 1, 1, 1});
  /// Scales the red, green and blue of every vertex.
  void Brighten(float factor);
  /// Gives each vertex the mean normal of the triangles that use it.
  void RecalculateNormals();

  std::span<const MeshVertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  bool IsEmpty() const { return _indices.empty(); }
  const Bounds& LocalBounds() const { return _bounds; }

  /// For the renderer: rises with every change.
  uint64_t Version() const { return _version; }
  const GpuKey& Key() const { return _key; }

 private:
  void Assign(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
  void RecalculateBounds();

  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
  Bounds _bounds;
  uint64_t _version = 1;
  GpuKey _key;
};

}  // namespace Engine
