#pragma once

#include <vector>

#include "Shared/DebugMenu/Menu.h"

namespace Ravelin::DebugMenu {

/// The floating button and the first page, which lists the others. With the setting
/// `developer.menu` on it outlives every scene; with it off it removes itself unseen.
class QMDebugMenuPresenter final : public Menu {
 public:
  QMDebugMenuPresenter() : Menu("QMDebugMenuPresenter", "") {}
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void AddRows() override;

  Ref<SceneObject> _root;
  Ref<Button> _btn;
  std::vector<Ref<Menu>> _menus;
};

}  // namespace Ravelin::DebugMenu
