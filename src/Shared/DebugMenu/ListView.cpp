/*
 * Builds the debug window and its rows from templates. The public Add methods each choose a row
 * type and a template name, and AddRow does the shared work: it makes the row below the scroll's
 * content and passes the remaining arguments to that row's Init. The row comes back to the caller,
 * who can retitle it later.
 */
#include "Shared/DebugMenu/ListView.h"

#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/ScrollList.h"
#include "Shared/Utility/Extention/ObservableExtension.h"

namespace Ravelin::DebugMenu {

namespace {

Template LoadTemplate(const std::string& name) {
  return Template::Load("BuildIn/Prefabs/Debug/" + name);
}

}  // namespace

REGISTER_COMPONENT(ListView);

Ref<ListView> ListView::Create(SceneObject& parent) {
  return Instantiate<ListView>(LoadTemplate("List"), parent.GetTransform());
}

void ListView::Describe(Fields& fields) {
  fields.Required("_scroll", _scroll);
  fields.Required("_closeBtn", _closeBtn);
}

void ListView::OnStart() {
  // The whole window object is destroyed, and the rows go with it because they sit below it.
  ObservableExtension::DefendChattering(_closeBtn->OnClick()).Subscribe(this, [this] {
    Destroy(GetObject());
  });
}

// Args must match the Init of Row, since they are forwarded unchanged. The template is private and
// defined here, so calls to it belong in this file. An empty row skips Init and is returned as it
// is, so callers have to test the result before using it.
template <class Row, class... Args>
Ref<Row> ListView::AddRow(const char* templateName, const Args&... args) {
  const Ref<Row> row =
      Instantiate<Row>(LoadTemplate(templateName), _scroll->GetContent()->GetTransform());
  if (row) row->Init(args...);
  return row;
}

Ref<Item> ListView::AddItem(const std::string& title, const Callback<>& action) {
  return AddRow<Item>("Item", title, action);
}

Ref<ToggleItem> ListView::AddItem(const std::string& title, const Callback<bool>& action, bool isOn,
                                  const Ref<ToggleGroup>& group) {
  return AddRow<ToggleItem>("ToggleItem", title, action, isOn, group);
}

Ref<InputFieldItem> ListView::AddInputItem(const std::string& title, const Callback<int>& action) {
  return AddRow<InputFieldItem>("InputFieldItem", title, action);
}

Ref<InputTextFieldItem> ListView::AddInputItem(const std::string& title,
                                               const Callback<std::string>& action) {
  return AddRow<InputTextFieldItem>("InputTextFieldItem", title, action);
}

Ref<ChangeValueItem> ListView::AddChangeValueItem(const std::string& title,
                                                  const Callback<bool>& action) {
  return AddRow<ChangeValueItem>("ChangeValueItem", title, action);
}

}  // namespace Ravelin::DebugMenu
