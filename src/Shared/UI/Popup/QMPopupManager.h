#pragma once

#include <vector>

#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin {

class KeyPanel;
class SettingPanel;
class WalletPanel;

/// The popups of the framework. The numbers in between belonged to popups that are never made.
enum class Popup {
  Common = 0,
  ConfigPopup = 2,
  GDPRConfigPopup = 3,
  ShopConfirmPurchaseResultPopup = 5,
};

/// Makes the framework's popups, blocks input behind them, and holds the loading overlay. It pauses
/// nothing: the game's own popups are a stack of their own.
class QMPopupManager final : public QMSceneSingleton<QMPopupManager> {
 public:
  void Describe(Fields& fields) override;

  /// The popup plays its default animation; showing it is up to the caller. None without a
  /// template.
  template <class T>
  Ref<T> Create(Popup type, bool wallet) {
    const Ref<SceneObject> popup = CreateObject(type, wallet);
    return popup ? popup->GetComponent<T>() : nullptr;
  }

  int PopupCount() const { return _popupCount; }
  void IncreaseCount(Ref<SceneObject> popup);
  /// Lifts the input block whatever is left: each popup's own background catches touches.
  void DecreaseCount();
  void RemoveAll();

  void ShowLoading() const { _loading->SetActive(true); }
  void HideLoading() const { _loading->SetActive(false); }
  bool IsLoading() const { return _loading->IsActiveSelf(); }
  void ShowWallet() const;
  void HideWallet() const;
  void ShowKey(int keyCount) const;
  void HideKey() const;
  void ShowSetting() const;
  void HideSetting() const;

 private:
  void OnStart() override { HideLoading(); }
  Ref<SceneObject> CreateObject(Popup type, bool wallet);

  Ref<Transform> _root;
  Ref<SceneObject> _inputBlockPanel;
  Ref<SceneObject> _loading;
  Ref<WalletPanel> _wallet;
  Ref<KeyPanel> _key;
  Ref<SettingPanel> _setting;
  int _popupCount = 0;
  std::vector<Ref<SceneObject>> _displayedStack;
};

}  // namespace Ravelin
