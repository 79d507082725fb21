#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// The panels of the stack.
enum class PanelType { Home, Inventory, Pause, Shop };

/// A full-screen panel, as the panel manager sees it.
class IPanel {
 public:
  virtual ~IPanel() = default;

  virtual void SetSiblingIndex(int showingPanelCount) = 0;
  /// These two end with their fades.
  virtual Task OnShowPanel(int showingPanelCount) = 0;
  virtual Task OnHidePanel() = 0;
  virtual void RefreshPanel() = 0;
};

}  // namespace Ravelin::InGame
