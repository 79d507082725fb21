#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class Camera;
class Drawable;
class DrawList;
class DrawQueue;
class Environment;

/// Knows what there is to draw: the enabled cameras, drawables and environments. It needs no
/// window.
class Graphics : public Singleton<Graphics> {
 public:
  /// At the start of each drawn frame, for work that only drawing needs.
  Subject<> OnBeforeDraw;

  /// In each drawn frame the function adds what lies over the world, in pixels from the
  /// bottom-left.
  Subscription OnDrawOverlay(Owner owner, std::function<void(DrawList&)> draw);

  /// In the order in which they were enabled.
  std::span<Camera* const> Cameras() const { return _cameras; }
  bool AnyCameraSees(const Bounds& worldBounds, Layer layer) const;
  /// That of the environment enabled last, or the default.
  Lighting CurrentLighting() const;

  /// For the renderer.
  void GatherWorld(DrawQueue& queue) const;
  void GatherOverlay(DrawList& list) { _overlay.Emit(&list); }

 private:
  friend class Camera;
  friend class Drawable;
  friend class Environment;

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  Subject<DrawList*> _overlay;
  std::vector<Drawable*> _drawables;
  std::vector<Camera*> _cameras;
  std::vector<const Environment*> _environments;
};

}  // namespace Engine
