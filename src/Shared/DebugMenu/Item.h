#pragma once

#include <string>

#include "Shared/Prelude.h"

namespace Engine {
class Button;
class Text;
class TextField;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Ravelin::DebugMenu {

/// A row that is one button, or a label when it has no action. The base of the other rows.
class Item : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const std::string& title, const Callback<>& action);
  void SetTitle(const std::string& title, const Color& color = Color::Hex(0xffffff));
  std::string Title() const;

  int ItemId = 0;

 protected:
  Ref<Text> _title;
  Ref<Button> _btn;
};

/// A row with a switch, which a tap anywhere on the row flips. In a group, switching it on switches
/// the others off.
class ToggleItem final : public Item {
 public:
  void Describe(Fields& fields) override;
  void Init(const std::string& title, const Callback<bool>& action, bool isOn,
            const Ref<ToggleGroup>& group);

 private:
  Ref<Toggle> _toggle;
};

/// A row with a field. A tap on the row hands over the field's text, unless it is empty.
class InputTextFieldItem : public Item {
 public:
  void Describe(Fields& fields) override;
  void Init(const std::string& title, const Callback<std::string>& action);

 private:
  Ref<TextField> _input;
};

/// The same for a whole number of 32 bits; any other text is ignored.
class InputFieldItem final : public InputTextFieldItem {
 public:
  void Init(const std::string& title, const Callback<int>& action);
};

/// A row with a plus, which reports true, and a minus, which reports false.
class ChangeValueItem final : public Item {
 public:
  void Describe(Fields& fields) override;
  void Init(const std::string& title, const Callback<bool>& action);

 private:
  Ref<Button> _plus;
  Ref<Button> _minus;
};

}  // namespace Ravelin::DebugMenu
