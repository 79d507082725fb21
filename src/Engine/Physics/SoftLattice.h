#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine::Physics {

/// A coarse, wobbly cage around a mesh, simulated by Bullet. The cage's middle is carried along by
/// a rigid frame; the rest hangs from it, drags over the ground and takes the vertices with it.
class SoftLattice {
 public:
  /// `vertices` are in the frame's space. `cellsAcross` counts along the mesh's longest side.
  SoftLattice(std::span<const Vec3> vertices, std::span<const uint32_t> triangles, int cellsAcross,
              const Mat4& frame);
  ~SoftLattice();

  /// `stiffness` is the share of the way back to its first shape that the cage goes in a step.
  void Step(const Mat4& frame, float stiffness, float seconds);

  /// The mesh's vertices as the last step has left them, in the frame's space.
  std::span<const Vec3> Vertices() const { return _vertices; }

 private:
  static constexpr int kCorners = 8;
  using Cell = std::array<int, kCorners>;

  /// A vertex as a blend of its cell's corners.
  struct Skinning {
    Cell corners;
    Vec3 within;
  };

  struct Body;
  class Builder;

  void MoveVertices(const Mat4& frame);

  std::vector<Vec3> _restNodes;
  std::vector<Skinning> _skinning;
  std::vector<Vec3> _vertices;
  std::unique_ptr<Body> _body;
};

}  // namespace Engine::Physics
