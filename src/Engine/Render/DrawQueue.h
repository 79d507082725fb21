#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/Render/CameraView.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/Material.h"

namespace Engine {

class Camera;
class Mesh;

/// One of many copies of a mesh; its colour multiplies the material's.
struct MeshInstance {
  Mat4 toWorld{1};
  Color color{1, 1, 1, 1};
};

/// When something see-through is drawn: by `onTop`, then by `order`, then from far to near.
struct DrawOrder {
  bool onTop = false;  ///< Hidden by nothing.
  int order = 0;
};

/// A mesh where it stands in the world.
struct PlacedMesh {
  const Mesh* mesh;
  Mat4 toWorld;
};

/// Gathers what one camera shows in one frame, culls it and groups it into few draw calls.
/// Meshes must outlive the frame's drawing; everything else is copied.
class DrawQueue {
 public:
  /// What the shader is told about one copy of a mesh.
  struct Instance {
    Vec4 toWorldRows[3];
    Color color;
    Color flash;
    Vec3 emission;
    float vertexColors;

    Mat4 ToWorld() const;
  };

  /// What copies must share to be drawn in one call.
  struct Style {
    const Mesh* mesh = nullptr;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    bool mirrored = false;

    bool operator==(const Style&) const = default;
  };

  struct Batch {
    Style style;
    std::vector<Instance> instances;
  };

  /// Either meshes or triangles in world space.
  struct SeeThrough {
    DrawOrder order;
    float depth = 0;
    size_t sequence = 0;  ///< Settles ties.
    Batch meshes;
    DrawList triangles;
  };

  struct Silhouette {
    std::vector<Batch> meshes;
    Color color;
    float width = 0;
  };

  /// `shadowProjection` is the sun's view and projection, when there are shadows.
  DrawQueue(const Camera& camera, const std::optional<Mat4>& shadowProjection);

  const Camera& GetCamera() const { return _camera; }
  const CameraView& View() const { return _view; }
  bool Sees(const Bounds& worldBounds) const { return _frustum.Touches(worldBounds); }

  void AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld);
  /// See-through copies are drawn in the order given, and sorted as one against other things.
  void AddInstances(const Mesh& mesh, const Material& material,
                    std::span<const MeshInstance> instances);
  void AddTriangles(const DrawList& list, const Mat4& toWorld = Mat4(1), DrawOrder order = {});
  /// Draws a line round the meshes' joint silhouette; its width is in canvas units.
  void AddOutline(std::span<const PlacedMesh> meshes, const Color& color, float width);

  /// Puts everything in drawing order, after the last addition.
  void Sort();
  std::span<const Batch> ShadowCasters() const { return _shadowCasters.batches; }
  std::span<const Batch> Opaque() const { return _opaque.batches; }
  std::span<const Silhouette> Silhouettes() const { return _silhouettes; }
  std::span<const SeeThrough> SeeThroughs() const { return _seeThroughs; }

 private:
  struct BatchSet {
    void Add(const Style& style, const Instance& instance);

    std::vector<Batch> batches;
    std::unordered_multimap<const Mesh*, size_t> indexByMesh;
  };

  float DepthOf(const Bounds& worldBounds) const;
  bool ShadesTheView(const Bounds& worldBounds) const;

  const Camera& _camera;
  CameraView _view;
  Frustum _frustum;
  std::optional<Frustum> _shadowFrustum;
  BatchSet _shadowCasters;
  BatchSet _opaque;
  std::vector<Silhouette> _silhouettes;
  std::vector<SeeThrough> _seeThroughs;
};

}  // namespace Engine
