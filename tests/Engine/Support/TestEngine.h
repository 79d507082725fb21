#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "Engine/Engine.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Support/TempFolder.h"

namespace Engine {

/// A fresh engine with the real content, to which a test can add files of its own.
class TestEngine {
 public:
  static constexpr double kFrame = 1.0 / 60;

  TestEngine() { Content::I().AddOverlay(_content.Path()); }

  void Step(int frames = 1, double frameLength = kFrame) {
    for (int i = 0; i < frames; ++i) {
      _runtime.Step(frameLength);
    }
  }
  /// Lets real time pass.
  void Advance(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  /// Adds a content file; the name includes the extension.
  void Write(const std::string& file, std::string_view text) const { _content.Write(file, text); }

  /// Instantiates a template given as text.
  Ref<SceneObject> Spawn(std::string_view yaml) {
    const std::string path = fmt::format("Test/Spawned{}", ++_spawned);
    Write(path + ".yaml", yaml);
    return Instantiate(Template::Load(path));
  }

 private:
  TempFolder _content;
  Runtime _runtime;
  int _spawned = 0;
};

}  // namespace Engine
