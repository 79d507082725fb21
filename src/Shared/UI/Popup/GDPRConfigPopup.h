#pragma once

#include "Shared/UI/Popup/BasePopup.h"

namespace Engine {
class Toggle;
}  // namespace Engine

namespace Ravelin {

/// Asks a player in the EU about sharing data. It offers Yes only while sharing is on, and the
/// deletion of the data only while it is off.
class GDPRConfigPopup final : public QM::Shared::BasePopup {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnWake() override;
  void SetSharing(bool isOn) const;
  void ListPartners() const;

  Ref<Button> _deleteAllMyDataBtn;
  Ref<SceneObject> _disableImageObject;
  Ref<Toggle> _shareMyDataToggle;
  Ref<SceneObject> _scrollViewContent;
};

}  // namespace Ravelin
