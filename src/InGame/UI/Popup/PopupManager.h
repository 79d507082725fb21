#pragma once

#include <string>
#include <vector>

#include "InGame/UI/Popup/BasePopup.h"
#include "Shared/Utility/QMResource.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Rezoz::Popup {

/// Makes the game's popups. Each one pauses the game and keeps the banner advert away until it is
/// destroyed.
class PopupManager final : public QMSceneSingleton<PopupManager> {
 public:
  static constexpr char PopupPath[] = "Prefabs/Popup/Rezoz";

  void Describe(Fields& fields) override;

  /// An empty name stands for the class's own, `T::kName`. Without such a template nothing changes,
  /// and the result is empty.
  template <std::derived_from<BasePopup> T>
  Ref<T> Create(const std::string& name = "", LoadType loadType = LoadType::BuildIn) {
    const std::string file = name.empty() ? T::kName : name;
    const Ref<T> original = QMResource::Load<T>(PopupPath + ("/" + file), loadType);
    if (!original) return nullptr;
    const Ref<T> popup = Instantiate<T>(original->GetObject(), _root);
    Push(*popup);
    return popup;
  }

  /// Destroys every popup and lifts the touch block. It leaves the pause and the banner alone:
  /// each popup gives its pause back, and the banner its place, as it is destroyed.
  void RemoveAll();
  bool HasPopup() const { return !_popupStack.empty(); }

 private:
  void Push(BasePopup& popup);
  void Remove(const Ref<SceneObject>& popup);

  Ref<Transform> _root;
  Ref<SceneObject> _inputBlockPanel;
  std::vector<Ref<SceneObject>> _popupStack;
};

}  // namespace Rezoz::Popup
