#pragma once

namespace Ravelin::InGame {

/// The kinds of gun. Master data and projectile templates use the members' names.
enum class WeaponType { HG, SG, SMG, SMG_2, AR, LMG, LMG_2, SR, FT, GL, RL, FG, TG };

/// How the survivor holds a gun.
enum class WeaponAnimationType { Default };

}  // namespace Ravelin::InGame
