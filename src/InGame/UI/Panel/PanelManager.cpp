/*
 * Keeps a map of the registered panels and a list of those now shown, and runs their transitions.
 * Init fills the map through AddPanel and has to come before the first ShowPanel, which looks its
 * entry up there. ShowPanel and HidePanel update the list first, then replace the panel's running
 * transition, then settle the banner. The tutorial, mask and boss overlays are initialised here
 * but stay out of the map and the list.
 */
#include "InGame/UI/Panel/PanelManager.h"

#include <algorithm>
#include <stdexcept>

#include "InGame/Inventory/InventoryPanelVM.h"
#include "InGame/UI/FPSCounter.h"
#include "InGame/UI/Panel/BossReleasingPanelVM.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"
#include "InGame/UI/Panel/MaskPanelVM.h"
#include "InGame/UI/Panel/PausePanelVM.h"
#include "InGame/UI/Panel/Shop/ShopPanelVM.h"
#include "InGame/UI/Panel/TutorialPanelVM.h"
#include "Shared/Service/AdService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(PanelManager);

void PanelManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields.Required("_homePanel", _homePanel);
  fields.Required("_inventoryPanel", _inventoryPanel);
  fields.Required("_pausePanel", _pausePanel);
  fields.Required("_tutorialPanel", _tutorialPanel);
  fields.Required("_maskPanel", _maskPanel);
  fields.Required("_bossReleasingPanel", _bossReleasingPanel);
  fields.Required("_shopPanel", _shopPanel);
  fields.Required("_fpsCounter", _fpsCounter);
}

// Creates the panel's model, initialises the panel with it and stores both under the type. The
// entry is made after the panel's Init, and a second call for the same type throws before anything
// is changed.
template <class TModel, class TPanel>
void PanelManager::AddPanel(PanelType type, const Ref<TPanel>& panel) {
  if (HasPanel(type)) throw std::logic_error("the panel manager is initialised twice");
  const auto model = std::make_shared<TModel>();
  panel->Init(model);
  Entry& entry = _panelMap[type];
  entry.panel = panel;
  entry.model = model;
}

void PanelManager::Init() {
  AddPanel<HomePanelModel>(PanelType::Home, _homePanel);
  AddPanel<InventoryPanelModel>(PanelType::Inventory, _inventoryPanel);
  AddPanel<PausePanelModel>(PanelType::Pause, _pausePanel);
  // Comes after the inventory panel, whose weapon cells and scroll list it hands to the tutorial.
  InitTutorialOverlays();
  _bossReleasingPanel->Init(std::make_shared<BossReleasingPanelModel>());
  AddPanel<ShopPanelModel>(PanelType::Shop, _shopPanel);
  _fpsCounter->Init();
}

void PanelManager::InitTutorialOverlays() const {
  _tutorialPanel->Init(std::make_shared<TutorialPanelModel>());
  const WeaponInventoryModel& weapons = _inventoryPanel->Weapons();
  // The first cell and its model are passed as a pair. With no cells the tutorial is given
  // neither.
  if (!weapons.WeaponCells.empty()) {
    _tutorialPanel->SetWeaponCell(weapons.WeaponCells.front(), weapons.WeaponCellModels.front());
  }
  _tutorialPanel->SetScrollRect(_inventoryPanel->ScrollRect());
  _maskPanel->Init(std::make_shared<MaskPanelModel>());
}

void PanelManager::ShowPanel(PanelType type) {
  // Throws std::out_of_range for a type that Init has not registered.
  Entry& entry = _panelMap.at(type);
  // The index is taken before the panel joins the list. With only Home shown, the shop gets index
  // 1 + 1 = 2, is added, and is then told that 2 panels are showing.
  entry.panel->SetSiblingIndex(static_cast<int>(_showingPanels.size()) + 1);
  // Showing a panel again raises it and reruns its transition, but must not list it twice.
  if (!IsShown(type)) _showingPanels.push_back(type);
  entry.transition.Clear();
  entry.transition.Run(entry.panel->OnShowPanel(static_cast<int>(_showingPanels.size())));
  if (type != PanelType::Home) AdService::I().HideBannerBottom();
}

void PanelManager::HidePanel(PanelType type) {
  // The erase doubles as the check: nothing removed means that the panel was not shown, and no
  // transition is started.
  if (std::erase(_showingPanels, type) == 0) return;
  Entry& entry = _panelMap.at(type);
  entry.transition.Clear();
  entry.transition.Run(entry.panel->OnHidePanel());
  // Tested after the removal, so closing the shop over Home leaves Home alone and brings the
  // banner back.
  if (IsOnlyOpenHomePanel()) AdService::I().ShowBannerBottom();
  // The cast relies on Init having registered Home with a HomePanelModel. It runs after each
  // successful hide, whichever panel was hidden.
  static_cast<HomePanelModel&>(*_panelMap.at(PanelType::Home).model).UpdateShopNotiEnable();
}

// Finds the type by comparing addresses and hides by type. A panel outside the map, such as an
// overlay, is ignored.
void PanelManager::HidePanel(IPanel& panel) {
  for (const auto& [type, entry] : _panelMap) {
    if (entry.panel.Get() == &panel) return HidePanel(type);
  }
}

void PanelManager::HidePanelAll() {
  // Hiding one panel may bring another back, which then has to go as well.
  while (IsShowing()) {
    // The front is read afresh each time because HidePanel changes the list. It removes the type
    // before starting the transition, so from Home and Shop it takes Home, then Shop, without
    // waiting for the fades.
    HidePanel(_showingPanels.front());
  }
}

void PanelManager::RefreshPanel(PanelType type) {
  if (IsShown(type)) _panelMap.at(type).panel->RefreshPanel();
}

bool PanelManager::IsOnlyOpenHomePanel() const {
  return _showingPanels.size() == 1 && IsShown(PanelType::Home);
}

bool PanelManager::IsShown(PanelType type) const {
  return std::ranges::find(_showingPanels, type) != _showingPanels.end();
}

}  // namespace Ravelin::InGame
