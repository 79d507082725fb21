/*
 * Ties each popup to a pause, the touch block and the bottom banner. Push sets all three up and
 * subscribes Remove to the popup's hide event, which gives the pause back and lifts the block.
 */
#include "InGame/UI/Popup/PopupManager.h"

#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "Shared/Service/AdService.h"

namespace Rezoz::Popup {

using InGame::PanelManager;
using InGame::TimeManager;

REGISTER_COMPONENT(PopupManager);

void PopupManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields.Required("_root", _root);
  fields.Required("_inputBlockPanel", _inputBlockPanel);
}

void PopupManager::Push(BasePopup& popup) {
  const Ref<SceneObject> object = popup.GetObject();
  _inputBlockPanel->SetActive(true);
  // The lambda holds its own reference to the object, which Remove needs to find the entry in the
  // stack.
  popup.OnHide().Subscribe(this, [this, object] { Remove(object); });
  _popupStack.push_back(object);
  AdService::I().HideBannerBottom();
  TimeManager::Instance()->Pause();
}

void PopupManager::Remove(const Ref<SceneObject>& popup) {
  std::erase(_popupStack, popup);
  Resources::UnloadUnused();
  _inputBlockPanel->SetActive(false);  // A popup that is left has a background of its own.
  if (const auto time = TimeManager::Instance()) time->Resume();

  const auto panels = PanelManager::Instance();
  // The banner waits until the last popup has left the stack, and then returns just over the home
  // panel.
  if (!HasPopup() && panels && panels->IsOnlyOpenHomePanel()) AdService::I().ShowBannerBottom();
}

void PopupManager::RemoveAll() {
  for (const Ref<SceneObject>& popup : _popupStack) {
    Destroy(popup);
  }
  _popupStack.clear();
  Resources::UnloadUnused();
  _inputBlockPanel->SetActive(false);
}

}  // namespace Rezoz::Popup
