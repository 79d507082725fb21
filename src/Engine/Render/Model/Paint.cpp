/*
 * Turns a solid into a mesh with a colour for every vertex. Read lays an entry's keys over the
 * inherited paint. Apply then takes the gradient, or the top colour for faces that look up, blends
 * in the blotches and finally varies the brightness from face to face. Its rolls have a fixed
 * order: the origin of the noise, then one for each face.
 */
#include "Engine/Render/Model/Paint.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

#include "Engine/Render/Model/ModelEntry.h"
#include "Engine/Render/Model/Palette.h"
#include "Engine/Render/Model/Solid.h"

namespace Engine {
namespace {

/// A face looks up when it leans less than about 50 degrees.
constexpr float kLeastUpwardness = 0.65f;
// Shapes lower than this count as flat. It also keeps the division in Spread away from zero.
constexpr float kFlatHeight = 1e-4f;
/// The noise values between which a blotch sets in.
constexpr Vec2 kBlotchEdge(-0.2f, 0.6f);

/// Rescales the values to run from 0 to 1. Returns false when they are all alike.
bool Spread(std::vector<float>& values) {
  // Needs at least one value. The values 2, 3 and 4 become 0, 0.5 and 1.
  const auto [least, most] = std::ranges::minmax(values);
  for (float& value : values) {
    value = (value - least) / std::max(most - least, kFlatHeight);
  }
  return most - least >= kFlatHeight;
}

/// How far along the gradient each point lies: upwards, or outwards on a flat shape.
std::vector<float> GradientOf(const Solid& solid, const Vec3& up) {
  std::vector<float> places(solid.points.size());
  std::ranges::transform(solid.points, places.begin(),
                         [&](const Vec3& point) { return glm::dot(point, up); });
  // A flat shape has no height to follow, so distance from its origin is used instead. If that is
  // the same everywhere too, all points take the low colour.
  if (Spread(places)) return places;
  std::ranges::transform(solid.points, places.begin(),
                         [](const Vec3& point) { return glm::length(point); });
  Spread(places);
  return places;
}

// Sums the normals of the faces that share a point. Only faces that use the same index are
// smoothed together.
std::vector<Vec3> SmoothNormals(const Solid& solid) {
  std::vector<Vec3> normals(solid.points.size(), Vec3(0));
  for (const Solid::Face& face : solid.faces) {
    const Vec3 normal = solid.NormalOf(face);
    for (const int index : face) {
      normals[index] += normal;
    }
  }
  std::ranges::transform(normals, normals.begin(), [](const Vec3& sum) { return Normalized(sum); });
  return normals;
}

Vec3 CenterOf(const Solid& solid, const Solid::Face& face) {
  Vec3 sum(0);
  for (const int index : face) {
    sum += solid.points[index];
  }
  return sum / static_cast<float>(face.size());
}

Color Blotched(const Color& color, const Paint::Blotch& blotch, const Vec3& point) {
  const float noise = glm::simplex(point / blotch.size);
  // Below -0.2 the colour stays as it is, above 0.6 it is all blotch, and at 0.2 it is half of
  // each.
  return Lerp(color, blotch.color, glm::smoothstep(kBlotchEdge.x, kBlotchEdge.y, noise));
}

// The pair refers into the data, which must outlive it.
std::pair<const Data&, const Data&> ReadPair(const Data& data, std::string_view complaint) {
  if (!data.IsList() || data.Items().size() != 2) data.Fail(complaint);
  return {data.Items()[0], data.Items()[1]};
}

}  // namespace

void Paint::Read(ModelEntry& entry, const Palette& palette) {
  if (const Data* color = entry.Find("color"); color && color->IsList()) {
    const auto [first, second] = ReadPair(*color, "a gradient is [bottom, top]");
    low = palette.Read(first);
    high = palette.Read(second);
  } else if (color) {
    low = high = palette.Read(*color);
  }
  if (const Data* data = entry.Find("top")) top = palette.Read(*data);
  if (const Data* data = entry.Find("blotch")) {
    const auto [color, size] = ReadPair(*data, "a blotch is [colour, size]");
    // One number is expected; ReadSize makes sure that it is above zero, as the noise divides by
    // it.
    blotch = Blotch{palette.Read(color), ReadSize<2>(size).x};
  }
  mottle = entry.GetLength("mottle", mottle);
  glow = entry.GetLength("glow", glow);
  tint = entry.GetLength("tint", tint);
  smooth = entry.Get("smooth", smooth);
}

Mesh Paint::Apply(const Solid& solid, const Vec3& up, Dice dice) const {
  if (solid.faces.empty()) return {};
  const std::vector<float> gradient = GradientOf(solid, up);
  const std::vector<Vec3> smoothNormals = smooth ? SmoothNormals(solid) : std::vector<Vec3>();
  // Moves each shape to another region of the noise, so equal shapes get different blotches. It is
  // rolled even without a blotch, so adding one leaves the mottling alone.
  const Vec3 noiseOrigin = dice.Within(Vec3(100));

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (const Solid::Face& face : solid.faces) {
    // Faces share no vertices, so that each can have its own normal and brightness.
    const auto first = static_cast<uint32_t>(vertices.size());
    const Vec3 normal = solid.NormalOf(face);
    const Vec3 center = CenterOf(solid, face);
    const bool isTop = top && glm::dot(normal, up) > kLeastUpwardness;
    // One roll for the whole face: a mottle of 0.1 gives a factor from 0.9 to 1.1.
    const float brightness = 1 + dice.Within(mottle);
    for (const int index : face) {
      const Vec3& point = solid.points[index];
      Color color = isTop ? *top : Lerp(low, high, gradient[index]);
      // A flat-shaded face takes its blotch from its center and so evenly; a smooth one blends
      // from point to point.
      if (blotch) color = Blotched(color, *blotch, noiseOrigin + (smooth ? point : center));
      vertices.push_back({.position = point,
                          .normal = smooth ? smoothNormals[index] : normal,
                          .color = Color32::From(Brightened(color, brightness)),
                          .glow = Color32::ToByte(glow),
                          .tint = Color32::ToByte(tint)});
    }
    // Cuts the face into a fan from its first corner, which suits convex faces. Four corners from
    // vertex 4 on give 4, 5, 6 and 4, 6, 7.
    for (uint32_t corner = 2; corner < face.size(); ++corner) {
      indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
  }
  return {std::move(vertices), std::move(indices)};
}

}  // namespace Engine
