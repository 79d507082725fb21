/*
 * Turns the points of a line into a tube mesh in two steps. BuildVertices sets a ring around each
 * point but the last, which becomes the tip, and BuildTriangles joins them by index. Both must
 * therefore agree on the order: rings from the first point on, then the tip.
 */
#include "InGame/Character/Skin/AlienSkin/CylinderMesh.h"

#include "Engine/Effects/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"

namespace Ravelin::Tentacles {

REGISTER_COMPONENT(CylinderMesh);

void CylinderMesh::Describe(Fields& fields) {
  fields("verticeCount", verticeCount);
  fields("_widthScale", _widthScale);
}

void CylinderMesh::OnWake() {
  myLine = GetComponent<LineRenderer>();
  mesh = std::make_shared<Mesh>();
  GetComponent<MeshRenderer>()->SetMesh(mesh);
}

void CylinderMesh::BuildMesh() {
  // A tube needs two points for a direction, and a ring of no vertices would mean dividing by
  // zero.
  if (!myLine || myLine->PositionCount() < 2 || verticeCount < 1) return;
  BuildVertices(myLine->Positions());
  BuildTriangles(myLine->PositionCount() - 1);
  mesh->Set(_vertices, _indices);
}

void CylinderMesh::BuildVertices(std::span<const Vec3> points) {
  // The line's points are in world space, but the renderer places its mesh by the object's
  // transform.
  const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
  const float angle = 360.f / static_cast<float>(verticeCount);
  _vertices.clear();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 along = Normalized(points[i + 1] - points[i]);
    const float share = static_cast<float>(i) / static_cast<float>(points.size());
    const Quat turn = AngleAxis(angle, along);
    Vec3 side = Cross(along, kUp) * (myLine->Look().WidthAt(share) / 2 * _widthScale);
    for (int j = 0; j < verticeCount; ++j) {
      _vertices.emplace_back(toLocal * Vec4(points[i] + side, 1));
      side = turn * side;
    }
  }
  _vertices.emplace_back(toLocal * Vec4(points.back(), 1));
}

// The wall is one spiral: each ring's last vertex is joined to the first of the next ring.
void CylinderMesh::BuildTriangles(uint32_t ringCount) {
  const auto ring = static_cast<uint32_t>(verticeCount);
  // For 3 points and 6 vertices per ring, the tip is 12 and lastRing 6. The wall's highest index
  // is 5 + 6 + 1 = 12, the tip, so none runs past the vertices.
  const uint32_t tip = ringCount * ring;
  const uint32_t lastRing = tip - ring;
  _indices.clear();
  for (uint32_t i = 0; i < lastRing; ++i) {
    _indices.insert(_indices.end(), {i, i + 1, i + ring, i + ring, i + 1, i + ring + 1});
  }
  for (uint32_t i = lastRing; i + 1 < tip; ++i) {
    _indices.insert(_indices.end(), {i, i + 1, tip});
  }
}

}  // namespace Ravelin::Tentacles
