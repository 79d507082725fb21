#pragma once

namespace Ravelin::InGame {

/// Whose side something is on. What belongs to no team hurts everyone.
enum class TeamType { None, Player, Enemy };

/// Living actors are humanoids; structures are props.
enum class AttackableBodyType { None, Humanoid, Prop };

}  // namespace Ravelin::InGame
