#include "Engine/Ui/Widgets/Toggle.h"

#include "Engine/Scene/SceneObject.h"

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
  SetOnWithoutNotify(isOn);
  _onValueChanged->Emit(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  if (_whenOn) _whenOn->SetActive(isOn);
  if (_whenOff) _whenOff->SetActive(!isOn);
}

}  // namespace Engine
