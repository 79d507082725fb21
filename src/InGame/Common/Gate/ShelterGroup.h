#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

/// Props that rise out of the ground or sink into it as a stage changes hands.
class ShelterGroup final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(bool isInstant);
  void Hide(bool isInstant);
  void PlayBuildParticle() const;
  void StopBuildParticle() const;
  const Ref<ParticleSystem>& BuildParticle() const { return _buildParticle; }

 private:
  Task Rise();
  Task Sink();
  void SetHeight(float height) const;

  float _showDelay = 0;
  float _showDuration = 2;
  float _hideDuration = 2;
  float _hideHeight = -1;
  float _shakeStrength = 0.5f;
  int _shakeVibrato = 10;
  Ref<ParticleSystem> _buildParticle;
  Scope _motion;
};

}  // namespace Ravelin::InGame
