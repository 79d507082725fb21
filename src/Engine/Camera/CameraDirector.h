#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Camera/VirtualCamera.h"

namespace Engine {

/// Makes the `Camera` on its object show the live virtual camera, and blends on game time when
/// another takes over. The first shot is a cut; with no live camera the last shot stays.
class CameraDirector : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  struct Transition {
    /// While this camera exists, the blend starts from wherever it goes.
    Ref<VirtualCamera> source;
    Shot from;
    float duration = 0;
    float elapsed = 0;
  };

  void OnWake() override;
  void Direct();
  void SwitchTo(const Ref<VirtualCamera>& camera);
  Shot AdvanceBlend(const Shot& goal);
  void Show(const Shot& shot);

  float _blendTime = 1;
  Ref<VirtualCamera> _live;
  std::optional<Shot> _shown;
  std::optional<Transition> _blend;
  std::int64_t _directedFrame = -1;
};

}  // namespace Engine
