/*
 * Turns typed text and keys into edits of one string and mirrors that string in a label. A tap
 * subscribes to the input under one scope; typing and Backspace both go through the setter, which
 * redraws; ending the edit clears the scope, redraws and then emits the text.
 */
#include "Engine/Ui/Widgets/TextField.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text/Utf8.h"
#include "Engine/Ui/Widgets/Text.h"

namespace Engine {

REGISTER_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
  Pressable::Describe(fields);
  fields("text", _text);
  fields("maxLength", _maxLength);
  fields.Required("label", _label);
  fields("placeholder", _placeholder);
  fields("caret", _caret);
}

void TextField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

void TextField::OnDisable() {
  Pressable::OnDisable();
  EndEditing();
}

void TextField::OnTap() {
  _isEditing = true;
  Input& input = Input::I();
  input.BeginTyping(_editing);
  input.OnText().Subscribe(_editing, [this](const std::string& typed) { Type(typed); });
  input.OnKey().Subscribe(_editing, [this](const std::string& key) { Press(key); });
  input.OnTouch().Subscribe(_editing, [this](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) EndEditing();
  });
  Show();
}

void TextField::Type(const std::string& typed) {
  // The cut counts decoded characters, not bytes, so no letter is split: with a limit of 64 and 63
  // held, typing three more keeps only the first.
  SetText(Utf8::Encode(Utf8::Decode(_text + typed).substr(0, _maxLength)));
}

void TextField::Press(const std::string& key) {
  if (key == "Backspace" && !_text.empty()) {
    std::u32string characters = Utf8::Decode(_text);
    characters.pop_back();
    SetText(Utf8::Encode(characters));
  } else if (key == "Return" || key == "Keypad Enter" || key == "Escape") {
    EndEditing();
  }
}

void TextField::EndEditing() {
  // A call outside editing stops here, so being disabled while idle emits nothing.
  if (!std::exchange(_isEditing, false)) return;
  _editing.Clear();
  Show();
  _onEndEdit.Emit(_text);
}

void TextField::Show() {
  _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_isEditing);
  if (!_caret) return;
  _caret->GetObject().SetActive(_isEditing);
  // Measured after the label has its new text, so that the caret lands at the end of it.
  _caret->SetAnchoredPosition({_label->ShownSize().x, 0});
}

}  // namespace Engine
