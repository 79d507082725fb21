/*
 * Reads the shape of an entry into a solid, before any paint. The first shape key that is found
 * selects a reader, which takes the size and the options of that shape. The solid is then tapered
 * and sheared, loses its dropped faces and is jittered, in that order, because each step depends
 * on the geometry that the one before leaves. Options are asked for through the entry, so one that
 * does not belong to the chosen shape is left unasked for the caller to refuse.
 */
#include "Engine/Render/Model/ShapeReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Render/Model/Polyline.h"
#include "Engine/Render/Model/Solids.h"

namespace Engine {
namespace {

constexpr int kMostSides = 96;
constexpr int kMostCells = 256;
constexpr int kMostDetail = 3;
/// A face is dropped when it looks within about 25 degrees of the given way.
constexpr float kDropCosine = 0.9f;

int Sides(ModelEntry& entry, int usual = 8) {
  return entry.GetCount("sides", usual, 3, kMostSides);
}
int Rings(ModelEntry& entry, int usual, int least) {
  return entry.GetCount("rings", usual, least, kMostSides);
}
float Bevel(ModelEntry& entry) { return entry.GetLength("bevel", 0); }
// Anything beyond a full turn is cut back to one, so that a shape does not overlap itself.
float Arc(ModelEntry& entry) {
  return std::min(entry.GetLength("arc", Solids::kFullTurn), Solids::kFullTurn);
}

Solid Scaled(Solid solid, const Vec3& scale) {
  for (Vec3& point : solid.points) {
    point *= scale;
  }
  return solid;
}

/// Gives each point of a path its thickness: one number, or a list spread evenly over the points.
std::vector<Vec4> WithThickness(const std::vector<Vec3>& path, ModelEntry& entry,
                                std::string_view key, float usual) {
  // An absent key gives the usual thickness, and a single number replaces it. Only a list can
  // leave `values` empty, so `data` is not null where that fails.
  const Data* data = entry.Find(key);
  std::vector<float> values{usual};
  if (data && data->IsList()) Read(*data, values);
  if (data && !data->IsList()) Read(*data, values[0]);
  if (values.empty()) data->Fail("needs at least one number");

  std::vector<Vec4> thick;
  for (size_t i = 0; i < path.size(); ++i) {
    // The place of the point within the list of values. With 5 points and the values 1 and 3, the
    // second point is at 0.25 and gets 1.5. The path needs two points or more, which an open
    // polyline ensures.
    const float place = static_cast<float>(i * (values.size() - 1)) / (path.size() - 1);
    const auto below = static_cast<size_t>(place);
    // The last point falls exactly on the last value, which has none above it.
    const size_t above = std::min(below + 1, values.size() - 1);
    thick.emplace_back(path[i], glm::mix(values[below], values[above], place - below));
  }
  return thick;
}

Solid ReadBox(ModelEntry& entry, const Data& size) {
  return Solids::Box(ReadSize<3>(size), Bevel(entry));
}

Solid ReadCylinder(ModelEntry& entry, const Data& data) {
  const Vec2 size = ReadSize<2>(data);
  return Solids::Cylinder(size.x, size.y, Bevel(entry), Sides(entry), Arc(entry));
}

Solid ReadCone(ModelEntry& entry, const Data& data) {
  const Vec2 size = ReadSize<2>(data);
  // The profile runs from the rim to the tip, centred on the origin: [1, 2] goes from radius 1 at
  // height -1 to radius 0 at height 1.
  return Solids::Lathe({{size.x, -size.y / 2}, {0, size.y / 2}}, Sides(entry), Arc(entry));
}

Solid ReadSphere(ModelEntry& entry, const Data& radii) {
  // The solid is made without a size and then stretched by the three radii, so they may differ.
  return Scaled(Solids::Sphere(Sides(entry), Rings(entry, 5, 2), Arc(entry)), ReadSize<3>(radii));
}

Solid ReadDome(ModelEntry& entry, const Data& radii) {
  return Scaled(Solids::Dome(Sides(entry), Rings(entry, 3, 1), Arc(entry)), ReadSize<3>(radii));
}

Solid ReadIco(ModelEntry& entry, const Data& radii) {
  return Scaled(Solids::Icosphere(entry.GetCount("detail", 0, 0, kMostDetail)), ReadSize<3>(radii));
}

Solid ReadCapsule(ModelEntry& entry, const Data& data) {
  const Vec2 size = ReadSize<2>(data);
  return Solids::Capsule(size.x, size.y, Sides(entry), Rings(entry, 2, 1));
}

Solid ReadTorus(ModelEntry& entry, const Data& data) {
  const Vec2 radii = ReadSize<2>(data);
  return Solids::Torus(radii.x, radii.y, Sides(entry, 12), Rings(entry, 4, 3), Arc(entry));
}

Solid ReadLathe(ModelEntry& entry, const Data&) {
  auto profile = ReadPolyline<Vec2>(entry, "lathe", LineEnds::Open);
  // Lathe gets its profile from the bottom up, so one written from the top down is turned round
  // here.
  if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
  return Solids::Lathe(profile, Sides(entry), Arc(entry));
}

Solid ReadExtrusion(ModelEntry& entry, const Data&) {
  return Solids::Extrusion(ReadPolyline<Vec2>(entry, "extrude", LineEnds::Closed),
                           entry.GetLength("depth", 0.1f), Bevel(entry));
}

Solid ReadSlab(ModelEntry& entry, const Data&) {
  return Solids::Slab(ReadPolyline<Vec2>(entry, "slab", LineEnds::Closed),
                      entry.GetLength("height", 0), Bevel(entry));
}

Solid ReadTube(ModelEntry& entry, const Data&) {
  const auto path = ReadPolyline<Vec3>(entry, "tube", LineEnds::Open);
  return Solids::Tube(WithThickness(path, entry, "radius", 0.1f), Sides(entry, 6));
}

Solid ReadStrip(ModelEntry& entry, const Data&) {
  std::vector<Vec3> path;
  for (const Vec2& point : ReadPolyline<Vec2>(entry, "strip", LineEnds::Open)) {
    // The points lie on the ground, so the second number is z: [2, 5] becomes (2, 0, 5).
    path.emplace_back(point.x, 0, point.y);
  }
  return Solids::Strip(WithThickness(path, entry, "width", 1));
}

Solid ReadDisc(ModelEntry& entry, const Data& data) {
  const Vec2 radii = ReadSize<2>(data);
  // A ring with no hole and radius 1, stretched along x and z into an ellipse where the radii
  // differ.
  return Scaled(Solids::FlatRing(0, 1, Sides(entry, 16), Arc(entry)), {radii.x, 1, radii.y});
}

Solid ReadRing(ModelEntry& entry, const Data& data) {
  const auto radii = Read<Vec2>(data);
  // ReadSize would refuse an inner radius of 0, which is allowed here. The two tests together also
  // keep the outer radius above 0.
  if (radii.x < 0 || radii.x >= radii.y) data.Fail("a ring is [inner radius, outer radius]");
  return Solids::FlatRing(radii.x, radii.y, Sides(entry, 16), Arc(entry));
}

Solid ReadPlane(ModelEntry& entry, const Data& size) {
  const Data* cells = entry.Find("cells");
  const Vec2 counts = cells ? ReadSize<2>(*cells) : Vec2(1);
  // The default of 1 cannot exceed the limit, so `cells` is not null here.
  if (std::max(counts.x, counts.y) > kMostCells) {
    cells->Fail(fmt::format("must be at most {}", kMostCells));
  }
  // A part of a cell counts as a whole one, so 2.5 becomes 3. As the limit is a whole number,
  // rounding up stays within it.
  return Solids::Plane(ReadSize<2>(size), glm::ceil(counts));
}

// The order matters when an entry names two shapes: the earlier one here is built, and the other
// is left as an unknown key.
constexpr std::pair<std::string_view, Solid (*)(ModelEntry&, const Data&)> kShapes[] = {
    {"box", ReadBox},           {"cylinder", ReadCylinder}, {"cone", ReadCone},
    {"sphere", ReadSphere},     {"dome", ReadDome},         {"ico", ReadIco},
    {"capsule", ReadCapsule},   {"torus", ReadTorus},       {"lathe", ReadLathe},
    {"extrude", ReadExtrusion}, {"slab", ReadSlab},         {"tube", ReadTube},
    {"strip", ReadStrip},       {"disc", ReadDisc},         {"ring", ReadRing},
    {"plane", ReadPlane}};

constexpr std::pair<std::string_view, Vec3> kWays[] = {
    {"bottom", {0, -1, 0}}, {"top", {0, 1, 0}},   {"left", {-1, 0, 0}},
    {"right", {1, 0, 0}},   {"back", {0, 0, -1}}, {"front", {0, 0, 1}}};

Solid ReadPrimitive(ModelEntry& entry) {
  std::vector<std::string_view> names;
  for (const auto& [name, read] : kShapes) {
    // Looks in the data itself, so that names tried in vain are not noted as keys of this entry.
    if (entry.GetData().Find(name)) return read(entry, entry.Require(name));
    names.push_back(name);
  }
  entry.GetData().Fail(
      fmt::format("no shape: expected group, pick, model, {}", fmt::join(names, ", ")));
}

void TaperAndShear(Solid& solid, ModelEntry& entry) {
  // Both keys are read before the return for flat solids, or they would be refused there as
  // unknown.
  const Vec2 taper = entry.Get("taper", Vec2(1));
  const Vec2 shear = entry.Get("shear", Vec2(0));
  const Bounds bounds = solid.GetBounds();
  if (bounds.Size().y == 0) return;
  for (Vec3& point : solid.points) {
    const float height = (point.y - bounds.min.y) / bounds.Size().y;
    // The bottom stays put and the top gets the full effect. With a taper of 0.5 and a shear of
    // 0.4, x = 2 becomes 1.4 at the top and 1.7 halfway up.
    const Vec2 moved = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, height) + shear * height;
    point = {moved.x, point.y, moved.y};
  }
  // A taper of 0 brings points of the top together, and welding merges them into shared ones.
  if (taper.x == 0 || taper.y == 0) solid.Weld();
}

void DropFaces(Solid& solid, const Data& ways, const Quat& rotation) {
  for (const Data& item : ways.Items()) {
    const std::string& name = item.Text();
    const auto way = std::ranges::find(kWays, name, [](const auto& entry) { return entry.first; });
    if (way == std::end(kWays)) item.Fail("expected bottom, top, left, right, back or front");
    std::erase_if(solid.faces, [&](const Solid::Face& face) {
      // Normals are turned by the entry's rotation first, so "bottom" means the side that is down
      // once the entry is turned, not the solid's own. Only faces are erased; the points stay in
      // the list.
      return glm::dot(rotation * solid.NormalOf(face), way->second) > kDropCosine;
    });
  }
}

void Jitter(Solid& solid, const Vec3& reach, Dice dice) {
  if (reach == Vec3(0)) return;
  solid.Triangulate();  // The faces will no longer be flat.
  // Faces refer to points by index, so a shared point moves once for all of them and no gaps open
  // between neighbours.
  for (Vec3& point : solid.points) {
    point += dice.Within(reach);
  }
}

}  // namespace

Solid ReadShape(ModelEntry& entry, const Quat& rotation, Dice dice) {
  Solid solid = ReadPrimitive(entry);
  // Tapering comes before the drop because it changes the normals, and before the jitter because
  // points that meet must be welded before they are moved apart.
  TaperAndShear(solid, entry);
  if (const Data* ways = entry.Find("drop")) DropFaces(solid, *ways, rotation);
  // Jitter tilts the faces, so it follows the drop; otherwise chance would decide which faces go.
  Jitter(solid, entry.Get("jitter", Vec3(0)), dice);
  return solid;
}

}  // namespace Engine
