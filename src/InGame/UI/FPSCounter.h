#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// A frame rate, smoothed over the last twenty frames or so.
class Fps {
 public:
  void AddFrame(float seconds) { _avgTime = seconds * K + _avgTime * (1 - K); }
  float FPS() const { return Ratio(1.f, _avgTime); }

 private:
  static constexpr float K = 0.05f;
  float _avgTime = 0;
};

/// Shows the frame rate while the developer menu asks for it.
class FPSCounter final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();
  void Show();
  void Hide();
  void UpdateFPS();

 private:
  Ref<Text> _text;
  Fps _fps;
  Subscription _fpsUpdater;
};

}  // namespace Ravelin::InGame
