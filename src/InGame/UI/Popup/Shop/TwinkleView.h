#pragma once

#include <vector>

#include "Engine/Tween/Sequence.h"
#include "Shared/Prelude.h"

namespace Engine {
class Image;
}

namespace Ravelin::InGame {

/// Sparkles that fade and shrink in turn, on real time, while their object is active.
class TwinkleView final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Each call starts one more round of sparkles; those started before go on beside it.
  void Play();

 private:
  void OnEnable() override {
    if (_isPlaying) _seq.Restart();
  }
  void OnDisable() override {
    if (_isPlaying) _seq.Pause();
  }

  std::vector<Ref<Image>> _twinkles;
  float _twinkleDur = 0.6f;
  float _twinkleDelay = 0.2f;
  bool _isPlaying = false;
  /// The latest round.
  Sequence _seq;
};

}  // namespace Ravelin::InGame
