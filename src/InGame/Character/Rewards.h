#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Whether a death at the hands of this killer pays out. Kills by the drone, by allies and by
/// contact do not.
bool EarnsRewards(const Ref<SceneObject>& killer);

}  // namespace Ravelin::InGame
