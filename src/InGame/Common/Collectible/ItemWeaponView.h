#pragma once

#include "Engine/Tween/Tween.h"
#include "Shared/Prelude.h"

namespace Engine {
class Outline;
}  // namespace Engine

namespace Ravelin::InGame {

/// The bobbing, turning model of a dropped weapon.
class ItemWeaponView final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(Color outlineColor);
  void Play() const;
  void Stop() const;

 private:
  Ref<Outline> _outline;
  Tween _bob;
  Tween _turn;
};

}  // namespace Ravelin::InGame
