/*
 * Keeps a shape as points and faces that index into them. Caps, bands and lofts all end in
 * AddFace, which merges coinciding corners and drops empty faces, so those builders may hand it
 * collapsed polygons. Weld sends the faces through it again once points have moved, and
 * Triangulate cuts them into fans.
 */
#include "Engine/Render/Model/Solid.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kWeldDistance = 1e-5f;
constexpr float kLeastArea = 1e-10f;

/// Along the polygon's normal, and twice as long as its area.
Vec3 AreaVector(const std::vector<Vec3>& corners) {
  // Sums a fan of triangles from corner 0. In a concave polygon, those that turn backwards
  // subtract what the others count too much.
  Vec3 sum(0);
  for (size_t i = 2; i < corners.size(); ++i) {
    sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return sum;
}

/// Positive where the way from a over b to c turns as the polygon does.
float Turn(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
  return glm::dot(glm::cross(b - a, c - b), normal);
}

std::vector<Vec3> CornerAt(const std::vector<Vec3>& polygon, size_t index) {
  const size_t count = polygon.size();
  return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

bool IsConvex(const std::vector<Vec3>& polygon, const Vec3& normal) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    const std::vector<Vec3> corner = CornerAt(polygon, i);
    if (Turn(corner[0], corner[1], corner[2], normal) < -kLeastArea) return false;
  }
  return true;
}

/// An ear is a corner that can be cut off without touching the rest of the polygon.
bool IsEar(const std::vector<Vec3>& polygon, size_t index, const Vec3& normal) {
  const std::vector<Vec3> ear = CornerAt(polygon, index);
  if (Turn(ear[0], ear[1], ear[2], normal) < 0) return false;
  return std::ranges::none_of(polygon, [&](const Vec3& point) {
    // Points equal to a corner of the ear are passed over by value, so a repeated point cannot
    // block it. Another point on its border does.
    return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point, normal) >= 0 &&
           Turn(ear[1], ear[2], point, normal) >= 0 && Turn(ear[2], ear[0], point, normal) >= 0;
  });
}

}  // namespace

void Solid::AddFace(const std::vector<Vec3>& corners) {
  if (glm::length(AreaVector(corners)) < kLeastArea) return;
  Face face;
  for (const Vec3& corner : corners) {
    // Neighbours were added recently, so the search starts from the end.
    const auto twin = std::find_if(points.rbegin(), points.rend(), [&](const Vec3& point) {
      return glm::all(glm::lessThan(glm::abs(point - corner), Vec3(kWeldDistance)));
    });
    const bool isNew = twin == points.rend();
    // Turns the reverse iterator into a forward index: of 4 points, the last gives 4 - 0 - 1 = 3.
    const int index = isNew ? std::ssize(points) : points.rend() - twin - 1;
    if (isNew) points.push_back(corner);
    // A quad with two merged corners becomes a triangle here, as at the pole of a ball.
    if (std::ranges::find(face, index) == face.end()) face.push_back(index);
  }
  if (face.size() >= 3) faces.push_back(std::move(face));
}

void Solid::AddCap(const std::vector<Vec3>& corners) {
  const Vec3 normal = AreaVector(corners);
  std::vector<Vec3> rest = corners;
  // Each pass takes one corner off, so the loop ends. Once the rest is convex, it goes in as a
  // single face.
  while (rest.size() > 3 && !IsConvex(rest, normal)) {
    // An outline that crosses itself may have no ear; its last corner goes instead.
    size_t ear = 0;
    while (ear + 1 < rest.size() && !IsEar(rest, ear, normal)) {
      ++ear;
    }
    AddFace(CornerAt(rest, ear));
    rest.erase(rest.begin() + ear);
  }
  AddFace(rest);
}

void Solid::AddBands(const std::vector<Ring>& rings, bool areRingsClosed) {
  for (size_t level = 1; level < rings.size(); ++level) {
    const Ring& lower = rings[level - 1];
    const Ring& upper = rings[level];
    // An open ring lacks the quad from its last point back to its first: 5 points give 4 quads, or
    // 5 when closed.
    for (size_t i = 0; i + (areRingsClosed ? 0 : 1) < lower.size(); ++i) {
      const size_t next = (i + 1) % lower.size();
      AddFace({lower[i], lower[next], upper[next], upper[i]});
    }
  }
}

void Solid::AddLoft(const std::vector<Ring>& rings) {
  // The first ring is reversed so that its cap faces away from the others. There must be at least
  // one ring.
  AddCap({rings.front().rbegin(), rings.front().rend()});
  AddBands(rings);
  AddCap(rings.back());
}

void Solid::Weld() {
  Solid welded;
  for (const Face& face : faces) {
    welded.AddFace(CornersOf(face));
  }
  *this = std::move(welded);
}

void Solid::Triangulate() {
  std::vector<Face> triangles;
  for (const Face& face : faces) {
    // The fan relies on faces being convex: {0, 1, 2, 3} becomes {0, 1, 2} and {0, 2, 3}, which
    // turn the same way.
    for (size_t i = 2; i < face.size(); ++i) {
      triangles.push_back({face[0], face[i - 1], face[i]});
    }
  }
  faces = std::move(triangles);
}

std::vector<Vec3> Solid::CornersOf(const Face& face) const {
  std::vector<Vec3> corners;
  for (const int index : face) {
    corners.push_back(points[index]);
  }
  return corners;
}

Vec3 Solid::NormalOf(const Face& face) const {
  const Vec3 area = AreaVector(CornersOf(face));
  const float length = glm::length(area);
  // Moved points can flatten a face, which then gets a zero normal instead of a division by almost
  // nothing.
  return length < kLeastArea ? Vec3(0) : area / length;
}

Bounds Solid::GetBounds() const {
  Bounds bounds;
  for (const Vec3& point : points) {
    bounds.Encapsulate(point);
  }
  return bounds;
}

}  // namespace Engine
