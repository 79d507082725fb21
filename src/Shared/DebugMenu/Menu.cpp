/*
 * Opens a page as a new list and fills it through the virtual AddRows. The list has to exist
 * first, because the Add helpers use `_list` without testing it; Show therefore skips AddRows when
 * no list could be made.
 */
#include "Shared/DebugMenu/Menu.h"

namespace Ravelin::DebugMenu {

Menu::Menu(std::string name, std::string title) : Title(std::move(title)), _name(std::move(name)) {}

void Menu::Show() {
  if (CreateList()) AddRows();
}

void Menu::Hide() {
  if (_list) Destroy(_list->GetObject());
}

Ref<ListView> Menu::CreateList() {
  // This replaces the reference to the previous list, which stays open but is out of Hide's reach.
  _list = ListView::Create(*Root);
  if (_list) _list->GetObject().SetName(_name + "List");
  return _list;
}

Ref<Item> Menu::AddButton(const std::string& title, std::function<void()> action) {
  return _list->AddItem(title, Callback<>(this, std::move(action)));
}

void Menu::AddSwitch(const std::string& title, bool isOn, std::function<void(bool)> action) {
  _list->AddItem(title, Callback<bool>(this, std::move(action)), isOn);
}

void Menu::AddNumber(const std::string& title, std::function<void(int)> action) {
  _list->AddInputItem(title, Callback<int>(this, std::move(action)));
}

}  // namespace Ravelin::DebugMenu
