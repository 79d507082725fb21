/*
 * Holds an on/off state, shows the object that matches it and tells listeners of changes. SetOn
 * turns away repeats and what the group forbids, while Switch makes the change without asking,
 * which is how a group turns its other toggles off.
 */
#include "Engine/Ui/Widgets/Toggle.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Widgets/ToggleGroup.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
  Pressable::Describe(fields);
  fields("isOn", _isOn);
  fields("whenOn", _whenOn);
  fields("whenOff", _whenOff);
}

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  if (!isOn && _group && !_group->AllowsSwitchOff()) return;
  Switch(isOn);
}

void Toggle::Switch(bool isOn) {
  SetOnWithoutNotify(isOn);
  // Those switched off tell so before this one tells that it is on.
  if (isOn && _group) _group->SwitchOthersOff(*this);
  _onValueChanged->Emit(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Leaving first keeps the toggle from being listed twice when it is given the same group again.
  if (_group) _group->Remove(*this);
  _group = group;
  if (!_group) return;
  _group->Add(*this);
  if (_isOn) _group->SwitchOthersOff(*this);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  if (_whenOn) _whenOn->SetActive(isOn);
  if (_whenOff) _whenOff->SetActive(!isOn);
}

}  // namespace Engine
