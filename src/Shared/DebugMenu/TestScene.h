#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::DebugMenu {

/// Runs a work scene that has the game's panels and no field. The key 1 opens the inventory, C and
/// D pour coins and dollars, and E gives experience. It must come after the panels in its scene.
class TestScene final : public Component {
 private:
  void OnWake() override;
};

}  // namespace Ravelin::DebugMenu
