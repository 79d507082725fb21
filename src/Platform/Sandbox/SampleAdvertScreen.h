#pragma once

#include "Engine/Engine.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Platform {

class SandboxAdverts;

/// Shows the sandbox's adverts over the game: the banners, and a full-screen placeholder that takes
/// every touch. It outlives scene loads.
class SampleAdvertScreen : public Engine::Component {
 public:
  /// Makes the screen when `adverts` first has something to show.
  static void OpenWhenNeeded(Engine::Owner owner, SandboxAdverts& adverts);

  void Describe(Engine::Fields& fields) override;

 private:
  void Init(SandboxAdverts& adverts);
  void Refresh(const SandboxAdverts& adverts);

  Engine::Ref<Engine::SceneObject> _banner;
  Engine::Ref<Engine::SceneObject> _rectangle;
  Engine::Ref<Engine::SceneObject> _fullScreen;
  Engine::Ref<Engine::SceneObject> _videoOnly;
  Engine::Ref<Engine::Text> _countdown;
  Engine::Ref<Engine::Image> _progress;
  Engine::Ref<Engine::Button> _close;
};

}  // namespace Platform
