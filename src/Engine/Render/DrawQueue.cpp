/*
 * Sorts what a camera is given into shadow casters, opaque batches, silhouettes and see-through
 * items, leaving out what lies outside the view or, for casters, outside the sun's. Opaque copies
 * and casters are grouped by style through BatchSet, whatever order they come in. See-through
 * things stay separate items with a depth and a sequence number, since their order shows. Sort
 * then arranges the opaque batches and the see-through items for drawing.
 */
#include "Engine/Render/DrawQueue.h"

#include <algorithm>
#include <tuple>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"

namespace Engine {
namespace {

/// Anything flatter lies on the ground, where it has nothing to shade.
constexpr float kLeastCasterHeight = 0.05f;
/// Something fading out keeps its shadow down to this alpha.
constexpr float kLeastCasterAlpha = 0.5f;

DrawQueue::Instance MakeInstance(const Material& material, const MeshInstance& copy) {
  // The last row of a placement matrix is 0, 0, 0, 1, so three rows are enough; ToWorld puts the
  // fourth back.
  const Mat4 rows = glm::transpose(copy.toWorld);
  return {.toWorldRows = {rows[0], rows[1], rows[2]},
          .color = material.color * copy.color,
          .flash = material.flash,
          .emission = {material.emission.r, material.emission.g, material.emission.b},
          .vertexColors = material.vertexColors ? 1.f : 0.f};
}

DrawQueue::Style MakeStyle(const Mesh& mesh, const Material& material, const Mat4& toWorld) {
  // A negative determinant means the copy is mirrored, which reverses the winding of its
  // triangles, so it cannot share a batch with unmirrored ones.
  return {.mesh = &mesh,
          .blend = material.blend,
          .unlit = material.unlit,
          .twoSided = material.twoSided,
          .mirrored = glm::determinant(glm::mat3(toWorld)) < 0};
}

float Footprint(const DrawQueue::Batch& batch) {
  // The mesh's own area in x and z; the scale of the copies is not counted.
  const Vec3 size = batch.style.mesh->LocalBounds().Size();
  return size.x * size.z;
}

}  // namespace

Mat4 DrawQueue::Instance::ToWorld() const {
  return glm::transpose(Mat4(toWorldRows[0], toWorldRows[1], toWorldRows[2], Vec4(0, 0, 0, 1)));
}

// The frustum is built from _view, so _view must stay declared before it.
DrawQueue::DrawQueue(const Camera& camera, const std::optional<Mat4>& shadowProjection)
    : _camera(camera), _view(camera.View()), _frustum(_view.viewProjection) {
  if (shadowProjection) _shadowFrustum.emplace(*shadowProjection);
}

void DrawQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld) {
  const MeshInstance only{.toWorld = toWorld};
  AddInstances(mesh, material, {&only, 1});
}

void DrawQueue::AddInstances(const Mesh& mesh, const Material& material,
                             std::span<const MeshInstance> instances) {
  if (mesh.IsEmpty()) return;
  const bool isSolid = material.blend == Blend::Opaque && !material.onTop;
  Batch seeThrough;
  Bounds seeThroughBounds;
  for (const MeshInstance& copy : instances) {
    const Bounds bounds = mesh.LocalBounds().Transformed(copy.toWorld);
    const bool isSeen = Sees(bounds);
    // Tested apart from isSeen, because something outside the view can still throw a shadow into
    // it.
    const bool casts = isSolid && material.castShadows && ShadesTheView(bounds);
    if (!isSeen && !casts) continue;

    const Instance instance = MakeInstance(material, copy);
    const Style style = MakeStyle(mesh, material, copy.toWorld);
    // A solid copy at alpha 0.7 casts a shadow and is drawn see-through; at 0.3 it is only drawn
    // see-through.
    if (casts && instance.color.a >= kLeastCasterAlpha) _shadowCasters.Add(style, instance);
    if (!isSeen || instance.color.a <= 0) continue;
    if (isSolid && instance.color.a >= 1) {
      _opaque.Add(style, instance);
    } else {
      seeThrough.style = style;
      seeThrough.instances.push_back(instance);
      seeThroughBounds.Encapsulate(bounds);
    }
  }
  if (seeThrough.instances.empty()) return;
  // An opaque material gets here when its copies are fading or it is on top, and then has to
  // blend.
  if (material.blend == Blend::Opaque) seeThrough.style.blend = Blend::Alpha;
  _seeThroughs.push_back({.order = {material.onTop, material.order},
                          .depth = DepthOf(seeThroughBounds),
                          .sequence = _seeThroughs.size(),
                          .meshes = std::move(seeThrough)});
}

void DrawQueue::AddTriangles(const DrawList& list, const Mat4& toWorld, DrawOrder order) {
  Bounds bounds;
  for (const DrawVertex& vertex : list.Vertices()) {
    bounds.Encapsulate(vertex.position);
  }
  // The box is measured in the list's own space first. An empty list leaves it empty, and Sees
  // then turns it away.
  bounds = bounds.Transformed(toWorld);
  if (!Sees(bounds)) return;
  _seeThroughs.push_back(
      {.order = order, .depth = DepthOf(bounds), .sequence = _seeThroughs.size()});
  _seeThroughs.back().triangles.Append(list, toWorld);
}

void DrawQueue::AddOutline(std::span<const PlacedMesh> meshes, const Color& color, float width) {
  const Material plain{.blend = Blend::Alpha};
  BatchSet seen;
  for (const auto& [mesh, toWorld] : meshes) {
    if (!Sees(mesh->LocalBounds().Transformed(toWorld))) continue;
    seen.Add(MakeStyle(*mesh, plain, toWorld), MakeInstance(plain, {.toWorld = toWorld}));
  }
  if (!seen.batches.empty()) _silhouettes.push_back({std::move(seen.batches), color, width});
}

// Moves the opaque batches without updating indexByMesh, so nothing may be added afterwards.
void DrawQueue::Sort() {
  // The ground goes last, so that no pixel of it is shaded only to be covered.
  std::ranges::sort(_opaque.batches, {}, Footprint);
  // The negated depth puts far things first: depths 10 and 4 compare as -10 and -4. The sequence
  // keeps equal items in the order they were added, which this sort alone does not promise.
  std::ranges::sort(_seeThroughs, {}, [](const SeeThrough& item) {
    return std::tuple(item.order.onTop, item.order.order, -item.depth, item.sequence);
  });
}

float DrawQueue::DepthOf(const Bounds& worldBounds) const {
  // Measured along the view direction to the box's centre, so things side by side on a plane
  // facing the camera have equal depth.
  return glm::dot(worldBounds.Center() - _view.position, _view.forward);
}

bool DrawQueue::ShadesTheView(const Bounds& worldBounds) const {
  return _shadowFrustum && worldBounds.Size().y >= kLeastCasterHeight &&
         _shadowFrustum->Touches(worldBounds);
}

void DrawQueue::BatchSet::Add(const Style& style, const Instance& instance) {
  // One mesh can have several batches, one for each style. The index holds positions, not
  // pointers, because the vector may move its batches as it grows.
  const auto [first, last] = indexByMesh.equal_range(style.mesh);
  auto entry = std::find_if(
      first, last, [&](const auto& candidate) { return batches[candidate.second].style == style; });
  if (entry == last) {
    entry = indexByMesh.emplace(style.mesh, batches.size());
    batches.push_back({.style = style});
  }
  batches[entry->second].instances.push_back(instance);
}

}  // namespace Engine
