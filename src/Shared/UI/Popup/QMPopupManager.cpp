/*
 * Creates popups from their templates and keeps count of them, with a panel that blocks input from
 * the moment one is made. Each base popup reports its own destruction through DecreaseCount, which
 * lifts the block and frees unused resources. The wallet, key and setting panels are only passed
 * their calls.
 */
#include "Shared/UI/Popup/QMPopupManager.h"

#include "Shared/Service/PlayerService.h"
#include "Shared/UI/Panel/KeyPanel.h"
#include "Shared/UI/Panel/SettingPanel.h"
#include "Shared/UI/Panel/WalletPanel.h"
#include "Shared/Utility/QMResource.h"

namespace Ravelin {

namespace {

const char* TemplateName(Popup type) {
  switch (type) {
    case Popup::Common:
      return "CmnPopup";
    case Popup::ConfigPopup:
      return "GDPR/ConfigPopup";
    case Popup::GDPRConfigPopup:
      return "GDPR/GDPRConfigPopup";
    case Popup::ShopConfirmPurchaseResultPopup:
      return "ShopConfirmPurchaseResultPopup";
  }
  // Reached only by a value outside the enum.
  return "";
}

}  // namespace

REGISTER_COMPONENT(QMPopupManager);

void QMPopupManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields.Required("_root", _root);
  fields.Required("_inputBlockPanel", _inputBlockPanel);
  fields.Required("_loading", _loading);
  fields.Required("_wallet", _wallet);
  fields.Required("_key", _key);
  fields.Required("_setting", _setting);
}

Ref<SceneObject> QMPopupManager::CreateObject(Popup type, bool wallet) {
  const Template prefab =
      QMResource::LoadPrefab(fmt::format("{}/{}", ResourcesData::PopupPath, TemplateName(type)));
  // Leaving before the panel goes up keeps a missing template from blocking input with no popup to
  // lift it.
  if (!prefab) return nullptr;
  _inputBlockPanel->SetActive(true);
  if (wallet) ShowWallet();
  const Ref<SceneObject> popup = Instantiate(prefab, _root);
  IncreaseCount(popup);
  return popup;
}

void QMPopupManager::IncreaseCount(Ref<SceneObject> popup) {
  ++_popupCount;
  // Destroyed popups are cleared out only here, when the next one arrives, so the list may hold
  // dead references in between.
  std::erase_if(_displayedStack, std::logical_not());
  _displayedStack.push_back(popup);
}

void QMPopupManager::DecreaseCount() {
  // The floor matters after RemoveAll: with two popups it sets the count to 0, and their own
  // OnDestroy calls then leave it at 0 and not at -2.
  _popupCount = std::max(0, _popupCount - 1);
  _inputBlockPanel->SetActive(false);
  Resources::UnloadUnused();
}

void QMPopupManager::RemoveAll() {
  // The list is emptied first, so the loop runs over a copy that nothing else can change.
  for (const Ref<SceneObject>& popup : std::exchange(_displayedStack, {})) {
    Destroy(popup);
  }
  _popupCount = 0;
  // Called for its side effects, so the block is lifted even when the list was empty.
  DecreaseCount();
}

void QMPopupManager::ShowWallet() const {
  // The coins are read at each showing, so the panel starts from the current amount.
  _wallet->Init(PlayerService::I().Coin());
  _wallet->Show();
}

void QMPopupManager::ShowKey(int keyCount) const {
  _key->Init(keyCount);
  _key->Show();
}

void QMPopupManager::HideWallet() const { _wallet->Hide(); }
void QMPopupManager::HideKey() const { _key->Hide(); }
void QMPopupManager::ShowSetting() const { _setting->Show(); }
void QMPopupManager::HideSetting() const { _setting->Hide(); }

}  // namespace Ravelin
