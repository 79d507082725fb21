#pragma once

#include <functional>
#include <string>

#include "Shared/DebugMenu/ListView.h"

namespace Ravelin::DebugMenu {

/// One page of the developer menu. Each `Show` lays a new list over those that are open.
class Menu : public Component {
 public:
  void Show();
  /// Destroys the newest list.
  void Hide();

  /// The canvas below which the lists are made.
  Ref<SceneObject> Root;
  /// The label of the row that opens this page.
  const std::string Title;

 protected:
  /// The lists' objects are called `name` + "List".
  Menu(std::string name, std::string title);

  virtual void AddRows() = 0;

  // These add a row to the newest list.
  Ref<Item> AddButton(const std::string& title, std::function<void()> action);
  void AddSwitch(const std::string& title, bool isOn, std::function<void(bool)> action);
  void AddNumber(const std::string& title, std::function<void(int)> action);

 private:
  Ref<ListView> CreateList();

  std::string _name;
  Ref<ListView> _list;
};

}  // namespace Ravelin::DebugMenu
