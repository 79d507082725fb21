#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Render/Mesh.h"
#include "Shared/Prelude.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Ravelin::Tentacles {

/// Wraps the line on its object in a tube that ends in a point, and gives that to the object's
/// renderer. It shows nothing while it is disabled.
class CylinderMesh final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// A line of fewer than two points leaves the mesh as it was.
  void BuildMesh();
  void OnUpdate() { BuildMesh(); }
  /// Counts from the next build.
  void SetWidthScale(float scale) { _widthScale = scale; }

 private:
  void OnWake() override;
  void OnDisable() override { mesh->Clear(); }
  void BuildVertices(std::span<const Vec3> points);
  void BuildTriangles(uint32_t ringCount);

  /// In each ring.
  int verticeCount = 6;
  /// The tube's diameter along the line.
  Curve _widthCurve{{{0, 1}}};
  float _widthScale = 1;

  Ref<LineRenderer> myLine;
  std::shared_ptr<Mesh> mesh;
  // Kept from build to build for their memory.
  std::vector<Vec3> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace Ravelin::Tentacles
