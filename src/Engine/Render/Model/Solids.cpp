/*
 * Builds each primitive as a new Solid, mainly by listing rings of points and joining them into a
 * loft or open bands. Round shapes turn a profile into circles, boxes and slabs stack inset
 * outlines, and tubes and strips set a ring or rung at each point of a path. Rings may coincide or
 * shrink to a point, because AddFace merges their corners and drops the faces that vanish.
 */
#include "Engine/Render/Model/Solids.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace Engine::Solids {
namespace {

/// Keeps the mitre of a very sharp corner from shooting off.
constexpr float kLeastMitreCosine = 0.35f;

/// (sine, cosine): clockwise from the second axis.
Vec2 Around(float degrees) {
  // 0 degrees gives (0, 1) and 90 degrees gives (1, 0).
  return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

/// A whole circle, or an arc centred on +z with both of its ends.
Solid::Ring Circle(float radius, float y, int sides, float arc) {
  const bool isWhole = arc >= kFullTurn;
  const float step = arc / sides;
  // Half a step puts the middle of a side on +z: 4 sides have corners at 45, 135, 225 and 315
  // degrees. An arc of 180 degrees with 4 sides needs 5 points, from -90 to 90.
  const float start = isWhole ? step / 2 : -arc / 2;
  Solid::Ring ring;
  for (int i = 0; i < sides + (isWhole ? 0 : 1); ++i) {
    const Vec2 point = Around(start + step * i) * radius;
    ring.emplace_back(point.x, y, point.y);
  }
  return ring;
}

Solid::Ring ChamferedRectangle(const Vec2& half, float y, float chamfer) {
  // Without a chamfer the eight points coincide in pairs, and AddFace merges them into four
  // corners.
  const Vec2 in = half - chamfer;
  return {{in.x, y, half.y},   {half.x, y, in.y},   {half.x, y, -in.y}, {in.x, y, -half.y},
          {-in.x, y, -half.y}, {-half.x, y, -in.y}, {-half.x, y, in.y}, {-in.x, y, half.y}};
}

/// A circle's profile between two latitudes, in degrees.
std::vector<Vec2> Meridian(float from, float to, int steps, float radius = 1, float centerY = 0) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 point = Around(glm::mix(from, to, static_cast<float>(i) / steps)) * radius;
    // The cosine is the radius and the sine the height, so latitude -90 gives (0, -1), 0 gives (1,
    // 0) and 90 gives (0, 1), before scaling and shifting.
    profile.emplace_back(point.y, centerY + point.x);
  }
  return profile;
}

/// The offset that keeps both edges of a corner one unit away, on their right-hand side.
Vec2 Mitre(const Vec2& incoming, const Vec2& outgoing) {
  const auto rightOf = [](const Vec2& edge) { return Normalized(Vec3(edge.y, -edge.x, 0)); };
  const Vec3 middle = Normalized(rightOf(incoming) + rightOf(outgoing));
  // Dividing by the cosine of half the turn keeps the distance to both edges: a right angle gives
  // a length of 1 / 0.707, about 1.41. The lower limit caps it at 1 / 0.35, about 2.86.
  return Vec2(middle) / std::max(glm::dot(middle, rightOf(incoming)), kLeastMitreCosine);
}

bool IsClockwise(const std::vector<Vec2>& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2& next = outline[(i + 1) % outline.size()];
    // Sums twice the signed area; a clockwise unit square gives 2.
    area += outline[i].y * next.x - outline[i].x * next.y;
  }
  return area > 0;
}

Solid::Ring Inset(const std::vector<Vec2>& clockwise, float y, float inset) {
  const size_t count = clockwise.size();
  Solid::Ring ring;
  for (size_t i = 0; i < count; ++i) {
    const Vec2& corner = clockwise[i];
    // The right-hand side is the inside only because the outline is clockwise. A unit square inset
    // by 0.1 has its corner (0, 0) moved to (0.1, 0.1).
    const Vec2 inward =
        Mitre(corner - clockwise[(i + count - 1) % count], clockwise[(i + 1) % count] - corner);
    ring.emplace_back(corner.x + inward.x * inset, y, corner.y + inward.y * inset);
  }
  return ring;
}

/// The directions in which a path reaches and leaves a point; at its ends they are the same.
std::pair<Vec3, Vec3> Directions(const std::vector<Vec4>& path, size_t index) {
  // The direction from the point before `end` to `end`. The path needs at least two points, or
  // this would read before its start.
  const auto segment = [&](size_t end) { return Normalized(Vec3(path[end] - path[end - 1])); };
  return {segment(std::max<size_t>(index, 1)), segment(std::min(index + 1, path.size() - 1))};
}

void AddSubdivided(Solid& ball, const Vec3& a, const Vec3& b, const Vec3& c, int detail) {
  if (detail == 0) return ball.AddFace({a, b, c});
  // Normalizing lifts the middle of an edge onto the unit sphere. Triangles that share the edge
  // compute the same point, so AddFace joins them without a crack.
  const Vec3 ab = glm::normalize(a + b);
  const Vec3 bc = glm::normalize(b + c);
  const Vec3 ca = glm::normalize(c + a);
  AddSubdivided(ball, a, ab, ca, detail - 1);
  AddSubdivided(ball, ab, b, bc, detail - 1);
  AddSubdivided(ball, ca, bc, c, detail - 1);
  AddSubdivided(ball, ab, bc, ca, detail - 1);
}

}  // namespace

Solid Box(const Vec3& size, float bevel) {
  const Vec3 half = size / 2.f;
  const Vec2 footprint(half.x, half.z);
  // A larger bevel would turn the inset rings inside out.
  bevel = std::min({bevel, half.x, half.y, half.z});
  Solid box;
  // The end rings are drawn in by the bevel and the middle two keep the full footprint with cut
  // corners. With no bevel, the outer bands have no area and six faces remain.
  box.AddLoft({ChamferedRectangle(footprint - bevel, -half.y, 0),
               ChamferedRectangle(footprint, bevel - half.y, bevel),
               ChamferedRectangle(footprint, half.y - bevel, bevel),
               ChamferedRectangle(footprint - bevel, half.y, 0)});
  return box;
}

Solid Lathe(const std::vector<Vec2>& profile, int sides, float arc) {
  std::vector<Solid::Ring> rings;
  for (const Vec2& point : profile) {
    rings.push_back(Circle(point.x, point.y, sides, arc));
    // A point on the axis closes each partial ring, so the bands also make the two flat walls of
    // the cut.
    if (arc < kFullTurn) rings.back().emplace_back(0, point.y, 0);
  }
  Solid solid;
  solid.AddLoft(rings);
  return solid;
}

Solid Cylinder(float radius, float height, float bevel, int sides, float arc) {
  const float top = height / 2;
  // A bevel as large as the radius brings the ends to a point.
  bevel = std::min({bevel, radius, top});
  return Lathe(
      {{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}},
      sides, arc);
}

Solid Sphere(int sides, int rings, float arc) {
  return Lathe(Meridian(-90, 90, rings), sides, arc);
}

Solid Dome(int sides, int rings, float arc) { return Lathe(Meridian(0, 90, rings), sides, arc); }

Solid Capsule(float radius, float height, int sides, int rings) {
  // The height includes both round ends: radius 0.5 and height 3 put the shoulders at -1 and 1. A
  // height below twice the radius leaves a plain ball.
  const float shoulder = std::max(height / 2 - radius, 0.f);
  std::vector<Vec2> profile = Meridian(-90, 0, rings, radius, -shoulder);
  std::ranges::copy(Meridian(0, 90, rings, radius, shoulder), std::back_inserter(profile));
  return Lathe(profile, sides);
}

Solid Icosphere(int detail) {
  constexpr int kBeltSides = 5;
  // Height 1 / sqrt(5) and radius 2 / sqrt(5) put the belt on the unit sphere, as 0.2 + 0.8 = 1.
  const float beltHeight = 1 / std::sqrt(5.f);
  const Solid::Ring upper = Circle(2 * beltHeight, beltHeight, kBeltSides, kFullTurn);
  // Each point of the lower belt lies opposite one of the upper, and so between two others.
  const auto lower = [&](int i) { return -upper[(i + 3) % kBeltSides]; };
  Solid ball;
  for (int i = 0; i < kBeltSides; ++i) {
    const Vec3& next = upper[(i + 1) % kBeltSides];
    AddSubdivided(ball, kUp, upper[i], next, detail);
    AddSubdivided(ball, upper[i], lower(i), next, detail);
    AddSubdivided(ball, next, lower(i), lower(i + 1), detail);
    AddSubdivided(ball, -kUp, lower(i + 1), lower(i), detail);
  }
  return ball;
}

Solid Torus(float radius, float thickness, int sides, int rings, float arc) {
  std::vector<Solid::Ring> circles;
  // The profile runs from the inner side all round and back, so the first and last circles
  // coincide and the welding closes the pipe.
  for (const Vec2& point : Meridian(-180, 180, rings, thickness)) {
    circles.push_back(Circle(radius + point.x, point.y, sides, arc));
  }
  Solid torus;
  torus.AddBands(circles, arc >= kFullTurn);
  if (arc >= kFullTurn) return torus;

  std::vector<Vec3> start;
  std::vector<Vec3> end;
  for (int i = 0; i < rings; ++i) {
    start.push_back(circles[i].front());
    // The end is listed backwards so that both cut faces look outwards. Each list leaves out one
    // of the two coinciding circles.
    end.push_back(circles[rings - i].back());
  }
  torus.AddFace(start);
  torus.AddFace(end);
  return torus;
}

Solid FlatRing(float innerRadius, float outerRadius, int sides, float arc) {
  Solid ring;
  // The outer circle comes first, which makes the quads face up. An inner radius of 0 turns them
  // into triangles.
  ring.AddBands({Circle(outerRadius, 0, sides, arc), Circle(innerRadius, 0, sides, arc)},
                arc >= kFullTurn);
  return ring;
}

Solid Plane(const Vec2& size, const glm::ivec2& cells) {
  Solid plane;
  for (int z = 0; z <= cells.y; ++z) {
    for (int x = 0; x <= cells.x; ++x) {
      const Vec2 point = (Vec2(x, z) / Vec2(cells) - 0.5f) * size;
      const int index = std::ssize(plane.points);
      const int below = index - cells.x - 1;
      plane.points.emplace_back(point.x, 0, point.y);
      // Each grid point is made once, so nothing needs merging and AddFace is bypassed. With 2
      // cells across, point 4 closes the face {4, 1, 0, 3}.
      if (x > 0 && z > 0) plane.faces.push_back({index, below, below - 1, index - 1});
    }
  }
  return plane;
}

Solid Slab(std::vector<Vec2> outline, float height, float bevel) {
  // Both the inset and the way the faces look depend on a clockwise outline.
  if (!IsClockwise(outline)) std::ranges::reverse(outline);
  bevel = std::min(bevel, height / 2);
  Solid slab;
  if (height == 0) {
    slab.AddCap(Inset(outline, 0, 0));
  } else {
    slab.AddLoft({Inset(outline, 0, bevel), Inset(outline, bevel, 0),
                  Inset(outline, height - bevel, 0), Inset(outline, height, bevel)});
  }
  return slab;
}

Solid Extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
  Solid solid = Slab(outline, depth, bevel);
  for (Vec3& point : solid.points) {
    // This is a rotation, not a mirroring, so faces still look outwards. The slab's bottom comes
    // to lie at z = depth / 2 and its top at -depth / 2.
    point = {point.x, point.z, depth / 2 - point.y};
  }
  return solid;
}

Solid Tube(const std::vector<Vec4>& path, int sides) {
  std::vector<Solid::Ring> rings;
  Quat frame(1, 0, 0, 0);
  for (size_t i = 0; i < path.size(); ++i) {
    const auto [incoming, outgoing] = Directions(path, i);
    // Turning the last frame by the least amount keeps the tube from twisting.
    frame = FromToRotation(frame * kUp, incoming + outgoing) * frame;
    rings.push_back(Circle(path[i].w, 0, sides, kFullTurn));
    for (Vec3& point : rings.back()) {
      // The circle was made round y, which the frame turns to the mean direction of the two
      // segments; only then is it moved to its point.
      point = Vec3(path[i]) + frame * point;
    }
  }
  Solid tube;
  tube.AddLoft(rings);
  return tube;
}

Solid Strip(const std::vector<Vec4>& path) {
  std::vector<Solid::Ring> rungs;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto [incoming, outgoing] = Directions(path, i);
    // The mitre is taken in x and z alone, so each rung stays level even where the path climbs.
    const Vec2 right = Mitre({incoming.x, incoming.z}, {outgoing.x, outgoing.z}) * (path[i].w / 2);
    const Vec3 offset(right.x, 0, right.y);
    rungs.push_back({Vec3(path[i]) + offset, Vec3(path[i]) - offset});
  }
  Solid strip;
  strip.AddBands(rungs, false);
  return strip;
}

}  // namespace Engine::Solids
