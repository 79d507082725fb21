/*
 * Builds and alters triangle meshes in main memory, keeping the bounds in step with the positions.
 * Constructing, clearing and setting all go through Assign, which checks the indices, so the loops
 * over triangles can take three at a time without checks of their own. Each public change raises
 * the version, sometimes more than once, so it tells that something changed but not how often.
 */
#include "Engine/Render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Normals of tiny triangles are far shorter than what counts as zero elsewhere.
Vec3 UnitOrUp(const Vec3& normal) {
  // Triangles without area, and vertices that no triangle uses, sum to a zero normal. Dividing by
  // that length would give NaN.
  const float length = glm::length(normal);
  return length > 0 ? normal / length : Vec3(0, 1, 0);
}

// A vertex tint of 0 multiplies by white and so keeps the colour, while 255 applies the whole
// tint.
Color32 Tinted(const MeshVertex& vertex, const Color& tint) {
  return Color32::From(vertex.color.ToColor() * Lerp(kWhite, tint, vertex.tint / 255.f));
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
  Assign(std::move(vertices), std::move(indices));
}

void Mesh::Clear() { Assign({}, {}); }

void Mesh::Set(std::span<const Vec3> positions, std::span<const uint32_t> indices) {
  // Makes default vertices first, so that the indices are checked against the right count and
  // SetPositions finds as many vertices as positions.
  Assign(std::vector<MeshVertex>(positions.size()), {indices.begin(), indices.end()});
  SetPositions(positions);
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
  if (positions.size() != _vertices.size()) {
    throw std::invalid_argument("a mesh needs one position for each vertex");
  }
  for (size_t i = 0; i < positions.size(); ++i) {
    _vertices[i].position = positions[i];
  }
  RecalculateBounds();
  RecalculateNormals();
}

void Mesh::Append(const Mesh& other, const Mat4& transformation, const Color& tint) {
  const Vec3 x(transformation[0]);
  const Vec3 y(transformation[1]);
  const Vec3 z(transformation[2]);
  // The sign is negative when the axes change handedness, as with a scale of (-1, 1, 1). The
  // cofactors are then reversed too, so the same flag corrects the normals and the order of
  // corners.
  const bool isMirrored = glm::dot(glm::cross(x, y), z) < 0;
  // Unlike an inverse, the cofactors exist even when an axis is scaled to nothing.
  const glm::mat3 turnNormal =
      glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (isMirrored ? -1.f : 1.f);

  const auto firstVertex = static_cast<uint32_t>(_vertices.size());
  for (MeshVertex vertex : other._vertices) {
    vertex.position = Vec3(transformation * Vec4(vertex.position, 1));
    vertex.normal = UnitOrUp(turnNormal * vertex.normal);
    if (tint != kWhite) vertex.color = Tinted(vertex, tint);
    _bounds.Encapsulate(vertex.position);
    _vertices.push_back(vertex);
  }
  // Mirroring would turn the front of each triangle to the back. Swapping its second and third
  // corners keeps it clockwise from the front.
  for (size_t i = 0; i < other._indices.size(); i += 3) {
    _indices.push_back(firstVertex + other._indices[i]);
    _indices.push_back(firstVertex + other._indices[i + (isMirrored ? 2 : 1)]);
    _indices.push_back(firstVertex + other._indices[i + (isMirrored ? 1 : 2)]);
  }
  ++_version;
}

void Mesh::Brighten(float factor) {
  for (MeshVertex& vertex : _vertices) {
    vertex.color = Color32::From(vertex.color.ToColor() * Color{factor, factor, factor, 1});
  }
  ++_version;
}

void Mesh::RecalculateNormals() {
  for (MeshVertex& vertex : _vertices) {
    vertex.normal = Vec3(0);
  }
  for (size_t i = 0; i < _indices.size(); i += 3) {
    MeshVertex& a = _vertices[_indices[i]];
    MeshVertex& b = _vertices[_indices[i + 1]];
    MeshVertex& c = _vertices[_indices[i + 2]];
    // Left at its full length, which is twice the triangle's area, so larger triangles count for
    // more in a shared vertex's normal.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += normal;
    b.normal += normal;
    c.normal += normal;
  }
  for (MeshVertex& vertex : _vertices) {
    vertex.normal = UnitOrUp(vertex.normal);
  }
  ++_version;
}

void Mesh::Assign(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
  const auto isMissing = [&](uint32_t index) { return index >= vertices.size(); };
  // Both checks come before any member is touched, so a mesh that refuses its input stays as it
  // was.
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isMissing)) {
    throw std::invalid_argument("each triangle of a mesh needs three of its vertices");
  }
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  RecalculateBounds();
  ++_version;
}

void Mesh::RecalculateBounds() {
  _bounds = {};
  for (const MeshVertex& vertex : _vertices) {
    _bounds.Encapsulate(vertex.position);
  }
}

}  // namespace Engine
