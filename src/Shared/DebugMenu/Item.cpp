#include "Shared/DebugMenu/Item.h"

#include <optional>
#include <sstream>

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Engine/Ui/Widgets/TextField.h"
#include "Engine/Ui/Widgets/Toggle.h"
#include "Engine/Ui/Widgets/ToggleGroup.h"
#include "Shared/Utility/Extention/ObservableExtension.h"

namespace Ravelin::DebugMenu {

namespace {

/// Allows a sign, and white space round the number.
std::optional<int> ParseWholeNumber(const std::string& text) {
  std::istringstream stream(text);
  int number = 0;
  char rest = 0;
  if (!(stream >> number) || stream >> rest) return std::nullopt;
  return number;
}

}  // namespace

REGISTER_COMPONENT(Item);
REGISTER_COMPONENT(ToggleItem);
REGISTER_COMPONENT(InputTextFieldItem);
REGISTER_COMPONENT(InputFieldItem);
REGISTER_COMPONENT(ChangeValueItem);

void Item::Describe(Fields& fields) {
  fields("_title", _title);
  fields.Required("_btn", _btn);
  fields("ItemId", ItemId);
}

void Item::Init(const std::string& title, const Callback<>& action) {
  SetTitle(title);
  ObservableExtension::DefendChattering(_btn->OnClick()).Subscribe(this, action);
}

void Item::SetTitle(const std::string& title, const Color& color) {
  if (!_title) return;
  _title->SetText(title);
  _title->SetColor(color);
}

std::string Item::Title() const { return _title ? _title->GetText() : ""; }

void ToggleItem::Describe(Fields& fields) {
  Item::Describe(fields);
  fields.Required("_toggle", _toggle);
}

void ToggleItem::Init(const std::string& title, const Callback<bool>& action, bool isOn,
                      const Ref<ToggleGroup>& group) {
  SetTitle(title);
  _toggle->SetOnWithoutNotify(isOn);
  if (group) _toggle->SetGroup(group);
  _toggle->OnValueChanged().Subscribe(this, action);
  _btn->OnClick().Subscribe(this, [this] { _toggle->SetOn(!_toggle->IsOn()); });
}

void InputTextFieldItem::Describe(Fields& fields) {
  Item::Describe(fields);
  fields.Required("_input", _input);
}

void InputTextFieldItem::Init(const std::string& title, const Callback<std::string>& action) {
  SetTitle(title);
  // Lets a script tell the fields of a list apart.
  _input->GetObject().SetName(title + ":input");
  _btn->OnClick().Subscribe(this, [this, action] {
    if (!_input->GetText().empty()) action(_input->GetText());
  });
}

void InputFieldItem::Init(const std::string& title, const Callback<int>& action) {
  const auto onText = [action](const std::string& text) {
    if (const std::optional<int> number = ParseWholeNumber(text)) action(*number);
  };
  InputTextFieldItem::Init(title, {this, onText});
}

void ChangeValueItem::Describe(Fields& fields) {
  Item::Describe(fields);
  fields.Required("_plus", _plus);
  fields.Required("_minus", _minus);
}

void ChangeValueItem::Init(const std::string& title, const Callback<bool>& action) {
  SetTitle(title);
  _plus->OnClick().Subscribe(this, [action] { action(true); });
  _minus->OnClick().Subscribe(this, [action] { action(false); });
}

}  // namespace Ravelin::DebugMenu
