#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Ravelin {

/// The framework's settings button, for players in the EU. It hides while its popups are open.
class SettingPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show() const;
  void Hide() const { GetObject().SetActive(false); }
  void ShowConfigPopup();
  void ShowGDPRConfigPopup();

 private:
  void OnStart() override;

  Ref<Button> _settingBtn;
};

}  // namespace Ravelin
