/*
 * Collects triangles into one vertex and one index array, split into runs that share a state.
 * Added triangles take the current state and are cut to the current clip, if there is one, so
 * clipping needs no state of its own. Every addition ends in AddIndices, which must run before the
 * new vertices are stored, because the old vertex count is the offset of the new indices.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <array>

#include "Engine/Render/CameraView.h"

namespace Engine {
namespace {

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
          Color32::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

/// The part of a convex polygon on one side (+1 above, -1 below) of a limit on an axis.
std::vector<DrawVertex> Cut(const std::vector<DrawVertex>& polygon, int axis, float limit,
                            float side) {
  std::vector<DrawVertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const DrawVertex& from = polygon[i];
    const DrawVertex& to = polygon[(i + 1) % polygon.size()];
    // Distances to the limit, signed so that zero and above is the side to keep.
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    // Only edges with ends strictly on opposite sides are split, so a corner exactly on the limit
    // is not added twice. Depths of 3 and -1 split the edge at 3 / 4 of its length.
    if (fromDepth * toDepth < 0) {
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
  }
  return kept;
}

}  // namespace

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _runs.clear();
  _state = {};
  _clip.reset();
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
  const auto isInside = [this](const DrawVertex& v) { return _clip->Contains(Vec2(v.position)); };
  // A triangle whose corners are all in the rectangle lies wholly in it, so nothing needs cutting.
  if (!_clip || std::ranges::all_of(vertices, isInside)) {
    AddIndices(_state, indices, _vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return;
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddClipped({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
  }
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                       const DrawVertex& d) {
  constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
  AddTriangles(std::array{a, b, c, d}, kQuad);
}

void DrawList::Append(const DrawList& other, const Mat4& transformation) {
  // The vertices follow after all the runs, so each run gets the same offset.
  for (const Run& run : other._runs) {
    AddIndices(run.state, other.Indices().subspan(run.first, run.count), _vertices.size());
  }
  for (DrawVertex vertex : other._vertices) {
    vertex.position = Vec3(transformation * Vec4(vertex.position, 1));
    _vertices.push_back(vertex);
  }
}

void DrawList::AddClipped(std::vector<DrawVertex> polygon) {
  for (int axis = 0; axis < 2; ++axis) {
    polygon = Cut(polygon, axis, _clip->min[axis], 1);
    polygon = Cut(polygon, axis, _clip->max[axis], -1);
  }
  // A fan around corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4. A polygon that was cut away
  // entirely adds nothing.
  for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
    AddIndices(_state, std::array{0u, corner - 1, corner}, _vertices.size());
  }
  _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
}

void DrawList::AddIndices(const DrawState& state, std::span<const uint32_t> indices,
                          size_t firstVertex) {
  if (indices.empty()) return;
  // Only the last run may grow; joining an earlier one would change the drawing order.
  if (_runs.empty() || _runs.back().state != state) {
    _runs.push_back({.state = state, .first = static_cast<uint32_t>(_indices.size())});
  }
  _runs.back().count += indices.size();
  for (const uint32_t index : indices) {
    _indices.push_back(firstVertex + index);
  }
}

}  // namespace Engine
