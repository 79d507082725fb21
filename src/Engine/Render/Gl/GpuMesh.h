#pragma once

#include <vector>

#include "Engine/Render/Frustum.h"
#include "Engine/Render/Gl/GlObject.h"
#include "Engine/Render/Mesh.h"

namespace Engine::Gl {

/// A mesh's buffers. A sprawling mesh, such as a stage's ground with its dressing, is sorted into
/// patches, so that only what is in view need be drawn.
class GpuMesh {
 public:
  struct IndexRange {
    size_t first = 0;
    size_t count = 0;
  };

  /// Binds the vertex array, having uploaded the mesh if it has changed.
  void Bind(const Mesh& mesh);

  bool HasPatches() const { return !_patches.empty(); }
  /// Where the shadow casters' copy of the indices begins. Each of its corners names the first
  /// vertex at the same place, so that a place shared by several faces is shaded once there.
  size_t CasterOffset() const { return _casterOffset; }
  /// The frustum is in the mesh's own space.
  std::vector<IndexRange> PatchesIn(const Frustum& frustum) const;

 private:
  struct Patch {
    IndexRange range;
    Bounds bounds;
  };

  std::vector<uint32_t> SortIntoPatches(const Mesh& mesh);

  VertexArray _array;
  Buffer _vertices;
  Buffer _indices;
  uint64_t _version = 0;
  size_t _casterOffset = 0;
  std::vector<Patch> _patches;
};

}  // namespace Engine::Gl
