#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

/// The glow under a dropped weapon, whose colour tells how rare it is.
class ItemParticleView final : public Component {
 public:
  void Describe(Fields& fields) override;
  Color StartColor() const { return _startColor; }
  void Play() const;
  void Stop() const;
  void SeActive(bool isActive) const { GetObject().SetActive(isActive); }

 private:
  Ref<ParticleSystem> _itemParticle;
  Color _startColor;
};

}  // namespace Ravelin::InGame
