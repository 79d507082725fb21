#pragma once

#include <optional>

#include "Engine/Reactive/Subject.h"
#include "Engine/Ui/Widgets/Pressable.h"

namespace Engine {

class ToggleGroup;

/// Switches between on and off at each tap, and shows one of two objects accordingly.
class Toggle : public Pressable {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return _isOn; }
  /// In a group that does not allow it, the toggle that is on cannot be switched off.
  void SetOn(bool isOn);
  /// Also past the group's rule, and without switching the others off.
  void SetOnWithoutNotify(bool isOn);
  /// Leaves any group that it was in. When it is on, the others of the new group go off.
  void SetGroup(Ref<ToggleGroup> group);

  /// Changes only, by a tap or by `SetOn`.
  const Subject<bool>& OnValueChanged() const { return *_onValueChanged; }
  /// Ends every subscription to `OnValueChanged`.
  void RemoveAllListeners() { _onValueChanged.emplace(); }

 protected:
  void OnWake() override { SetOnWithoutNotify(_isOn); }
  void OnTap() override { SetOn(!_isOn); }

 private:
  friend class ToggleGroup;
  void Switch(bool isOn);

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Ref<SceneObject> _whenOn;
  Ref<SceneObject> _whenOff;
  std::optional<Subject<bool>> _onValueChanged{std::in_place};
};

}  // namespace Engine
