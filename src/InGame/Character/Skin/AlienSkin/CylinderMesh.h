#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Shared/Prelude.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Ravelin::Tentacles {

/// Wraps the line on its object in a tube that ends in a point, and gives that to the object's
/// renderer. The line's width, times the scale, is the tube's diameter along it; the line itself
/// may be disabled and so draw nothing. The tube shows nothing while it is disabled.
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
  float _widthScale = 1;

  Ref<LineRenderer> myLine;
  std::shared_ptr<Mesh> mesh;
  // Kept from build to build for their memory.
  std::vector<Vec3> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace Ravelin::Tentacles
