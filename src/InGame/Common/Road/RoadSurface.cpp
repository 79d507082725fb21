/*
 * Builds the road's mesh once, when the object wakes. For each band it samples the spline at even
 * steps, adds a pair of vertices per sample, one for each edge, and joins neighbouring pairs into
 * quads. The bands are appended in list order to one mesh, each slightly higher than the one
 * before.
 */
#include "InGame/Common/Road/RoadSurface.h"

#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Spline/Spline.h"

namespace Ravelin::InGame {

namespace {

constexpr float kStretchLength = 1.3f;
/// Closes the wedge that opens between two stages whose roads meet at a slight angle.
constexpr float kEndOverlap = 0.3f;
constexpr float kLayerHeight = 0.006f;
constexpr float kGroundClearance = 0.025f;

/// In the space of the spline's object.
Mesh BuildBand(Spline& spline, const RoadSurface::Band& band, float height, Random& chance) {
  // The division truncates: a length of 10 gives 7 stretches of about 1.43 each. The minimum of 1
  // keeps a short spline drawable and the ratio below from dividing by zero.
  const int stretches = std::max(1, static_cast<int>(spline.Length() / kStretchLength));
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int i = 0; i <= stretches; ++i) {
    const SplineSample sample = spline.Sample(Ratio(i, stretches));
    // The ends are left true, so that they meet those of the next stage.
    const bool isEnd = i == 0 || i == stretches;
    const float wander = isEnd ? 0 : band.ragged;
    // One drift is drawn per sample and shared by both edges, so the band shifts as a whole, while
    // the ragged wander is drawn for each edge by itself.
    const float drift = isEnd || band.drift <= 0 ? 0 : chance.Range(-band.drift, band.drift);
    const Vec3 overlap(0, 0, i == stretches ? kEndOverlap : 0);
    for (const float lane : {band.lanes.x, band.lanes.y}) {
      const Vec3 point =
          sample.InLane(lane + drift + chance.Range(-wander, wander)) + kUp * height + overlap;
      vertices.push_back({.position = spline.GetTransform().InverseTransformPoint(point),
                          .color = Color32::From(band.color)});
    }
    const bool isGap = band.gaps > 0 && chance.Range(0.f, 1.f) < band.gaps;
    // The sample's vertices are already in, so a skipped stretch does not upset the numbering:
    // sample i owns vertices 2i and 2i + 1. A dashed band keeps stretches 1, 3, 5 and so on.
    if (i == 0 || (band.isDashed && i % 2 == 0) || isGap) continue;
    const auto left = static_cast<std::uint32_t>(2 * i);
    // At i = 3, left is 6, and the triangles 4, 6, 7 and 4, 7, 5 fill the quad between samples 2
    // and 3.
    indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
  }
  return {std::move(vertices), std::move(indices)};
}

}  // namespace

REGISTER_COMPONENT(RoadSurface);

void RoadSurface::Band::Describe(Fields& fields) {
  fields("lanes", lanes);
  fields("color", color);
  fields("ragged", ragged);
  fields("dashed", isDashed);
  fields("drift", drift);
  fields("gaps", gaps);
}

void RoadSurface::OnWake() {
  const auto mesh = std::make_shared<Mesh>();
  Random chance;
  float height = kGroundClearance;
  for (const Band& band : _bands) {
    mesh->Append(BuildBand(*GetComponent<Spline>(), band, height, chance));
    // Bands at one height would flicker through each other where they overlap. The first three lie
    // at 0.025, 0.031 and 0.037.
    height += kLayerHeight;
  }
  GetComponent<MeshRenderer>()->SetMesh(mesh);
}

}  // namespace Ravelin::InGame
