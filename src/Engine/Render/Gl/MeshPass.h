#pragma once

#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Gl/GpuCache.h"
#include "Engine/Render/Gl/GpuMesh.h"
#include "Engine/Render/Gl/Program.h"
#include "Engine/Render/Gl/ShadowMap.h"
#include "Engine/Render/SunView.h"

namespace Engine::Gl {

/// Draws batches of meshes: into the shadow map, as lit surfaces and as outlines.
class MeshPass {
 public:
  /// Counts what it draws in `stats`. With `trianglesPerSubmission`, it hands on its work each
  /// time it has drawn that many triangles more; see FrameRenderer.
  MeshPass(FrameStats& stats, int trianglesPerSubmission);

  /// Leaves the shadow map bound as the target.
  void DrawShadows(std::span<const DrawQueue::Batch> casters, const SunView& sun);

  /// Sets the view and light for the surfaces and outlines that follow.
  void Begin(const CameraView& view, const Lighting& lighting, const std::optional<SunView>& sun);
  void DrawSurfaces(const DrawQueue::Batch& batch);
  /// `aspect` is the target's width over its height.
  void DrawOutline(const DrawQueue::Silhouette& silhouette, float aspect);

  void DropOrphans() { _meshes.DropOrphans(); }

 private:
  struct Cost {
    int& triangles;
    int& drawCalls;
  };

  void Draw(const DrawQueue::Batch& batch, const Mat4& viewProjection, Cost cost,
            bool isCaster = false);
  void DrawInView(std::span<const DrawQueue::Batch> batches);
  void BindInstances(std::span<const DrawQueue::Instance> instances);

  FrameStats& _stats;
  int _trianglesPerSubmission;
  int _trianglesUnsubmitted = 0;
  Program _shadowedSurface;
  Program _plainSurface;
  Program _caster;
  Program _silhouette;
  ShadowMap _shadowMap;
  Buffer _instances;
  GpuCache<GpuMesh> _meshes;

  CameraView _view{};
  Color _fogColor;
  bool _hasShadows = false;
  GLint _outlineCount = 0;
};

}  // namespace Engine::Gl
