/*
 * Declares a zombie skin whose warp is a descent begun by OnWarpBegin and undone by OnWarpEnd.
 */
#pragma once

#include "Engine/Tween/Sequence.h"
#include "InGame/Character/Skin/ZombieSkinView.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

/// A zombie that warps by burrowing.
class DiggerSkinView final : public ZombieSkinView {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void OnWarpBegin() override;
  void OnWarpEnd() override;

 private:
  void SetDigging(bool isDigging) const;
  Tween MoveToHeight(float height) const;

  // The height to sink to, not a depth below the starting height.
  float _digHeight = -2;
  float _jumpInDelay = 0.5f;
  // Counted from the jump, not from the start of the warp.
  float _digDelay = 0.5f;
  float _digDuration = 0.5f;
  Ref<ParticleSystem> _digDebris;
  Ref<ParticleSystem> _jumpParticle;
  Ref<ParticleSystem> _digMoveParticle;
  // The latest sequence, down or up, kept so that OnWarpEnd can kill it.
  Tween _animationSequence;
  float _originalSkinHeight = 0;
};

}  // namespace Ravelin::InGame
