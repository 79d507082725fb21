#pragma once

#include <map>
#include <memory>
#include <vector>

#include "InGame/UI/Panel/IPanel.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

class BasePanelModel;
class BossReleasingPanelVM;
class FPSCounter;
class HomePanelVM;
class InventoryPanelVM;
class MaskPanelVM;
class PausePanelVM;
class ShopPanelVM;
class TutorialPanelVM;

/// Owns the stack of full-screen panels and the overlays beside it. The banner advert shows only
/// while the HUD is alone in the stack.
class PanelManager final : public QMSceneSingleton<PanelManager> {
 public:
  void Describe(Fields& fields) override;
  /// Once. Every panel of the stack is hidden afterwards.
  void Init();

  /// Puts the panel on top. The scene must have it.
  void ShowPanel(PanelType type);
  /// These do nothing to a panel that is not shown.
  void HidePanel(PanelType type);
  void HidePanel(IPanel& panel);
  void RefreshPanel(PanelType type);
  void HidePanelAll();

  bool HasPanel(PanelType type) const { return _panelMap.contains(type); }
  bool IsShowing() const { return !_showingPanels.empty(); }
  bool IsOpenPanel() const { return IsShowing(); }
  bool IsOnlyOpenHomePanel() const;

  const Ref<HomePanelVM>& HomePanel() const { return _homePanel; }
  const Ref<InventoryPanelVM>& InventoryPanel() const { return _inventoryPanel; }
  const Ref<TutorialPanelVM>& TutorialPanel() const { return _tutorialPanel; }
  const Ref<MaskPanelVM>& MaskPanel() const { return _maskPanel; }
  const Ref<BossReleasingPanelVM>& BossReleasingPanel() const { return _bossReleasingPanel; }

 private:
  struct Entry {
    Ref<IPanel> panel;
    std::shared_ptr<BasePanelModel> model;
    /// Owns the running show or hide, so that each cancels the other.
    Scope transition;
  };

  template <class TModel, class TPanel>
  void AddPanel(PanelType type, const Ref<TPanel>& panel);
  void InitTutorialOverlays() const;
  bool IsShown(PanelType type) const;

  Ref<HomePanelVM> _homePanel;
  Ref<InventoryPanelVM> _inventoryPanel;
  Ref<PausePanelVM> _pausePanel;
  Ref<TutorialPanelVM> _tutorialPanel;
  Ref<MaskPanelVM> _maskPanel;
  Ref<BossReleasingPanelVM> _bossReleasingPanel;
  Ref<ShopPanelVM> _shopPanel;
  Ref<FPSCounter> _fpsCounter;

  std::map<PanelType, Entry> _panelMap;
  std::vector<PanelType> _showingPanels;
};

}  // namespace Ravelin::InGame
