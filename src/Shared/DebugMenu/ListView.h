#pragma once

#include <string>

#include "Shared/DebugMenu/Item.h"

namespace Engine {
class ScrollList;
}

namespace Ravelin::DebugMenu {

/// A window of rows, top to bottom in the order of the calls, which its close button destroys.
/// A row whose template is missing is left out.
class ListView final : public Component {
 public:
  /// Empty when the template is missing.
  static Ref<ListView> Create(SceneObject& parent);

  void Describe(Fields& fields) override;

  void AddMenu(const std::string& title, const Callback<>& action) { AddItem(title, action); }
  Ref<Item> AddItem(const std::string& title, const Callback<>& action);
  /// A switch row, which joins the group when one is given.
  Ref<ToggleItem> AddItem(const std::string& title, const Callback<bool>& action, bool isOn,
                          const Ref<ToggleGroup>& group = nullptr);
  Ref<InputFieldItem> AddInputItem(const std::string& title, const Callback<int>& action);
  Ref<InputTextFieldItem> AddInputItem(const std::string& title,
                                       const Callback<std::string>& action);
  Ref<ChangeValueItem> AddChangeValueItem(const std::string& title, const Callback<bool>& action);

 private:
  void OnStart() override;
  template <class Row, class... Args>
  Ref<Row> AddRow(const char* templateName, const Args&... args);

  Ref<ScrollList> _scroll;
  Ref<Button> _closeBtn;
};

}  // namespace Ravelin::DebugMenu
