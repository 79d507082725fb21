#pragma once

#include "InGame/Character/Skin/EnemySkinView.h"
#include "InGame/Character/Skin/HumanBody.h"

namespace Ravelin::InGame {

/// The body of a zombie.
class ZombieSkinView : public HumanSkinView<EnemySkinView> {};

/// A zombie that can walk one way while it aims another.
class SoldierZombieSkinView final : public ZombieSkinView {
 public:
  void SetVelocity(Vec3 velocity) override;
};

}  // namespace Ravelin::InGame
