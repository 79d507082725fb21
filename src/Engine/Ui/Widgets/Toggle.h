#pragma once

#include <optional>

#include "Engine/Reactive/Subject.h"
#include "Engine/Ui/Widgets/Pressable.h"

namespace Engine {

/// Switches between on and off at each tap, and shows one of two objects accordingly.
class Toggle : public Pressable {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

  /// Changes only, by a tap or by `SetOn`.
  const Subject<bool>& OnValueChanged() const { return *_onValueChanged; }
  /// Ends every subscription to `OnValueChanged`.
  void RemoveAllListeners() { _onValueChanged.emplace(); }

 protected:
  void OnWake() override { SetOnWithoutNotify(_isOn); }
  void OnTap() override { SetOn(!_isOn); }

 private:
  bool _isOn = false;
  Ref<SceneObject> _whenOn;
  Ref<SceneObject> _whenOff;
  std::optional<Subject<bool>> _onValueChanged{std::in_place};
};

}  // namespace Engine
