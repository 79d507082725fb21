/*
 * Sets up the floating button and the page that links to the other pages. OnStart decides whether
 * this copy lives, then creates the pages as components of the same object; a click runs Show,
 * which calls AddRows to list them.
 */
#include "Shared/DebugMenu/QMDebugMenuPresenter.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Widgets/Button.h"
#include "Platform/Services.h"
#include "Platform/Settings.h"
#include "Shared/DebugMenu/SubMenus.h"
#include "Shared/Utility/Extention/ObservableExtension.h"
#include "Shared/Utility/Global/GlobalSceneName.h"

namespace Ravelin::DebugMenu {

REGISTER_COMPONENT(QMDebugMenuPresenter);

void QMDebugMenuPresenter::Describe(Fields& fields) {
  fields.Required("_root", _root);
  fields.Required("_btn", _btn);
}

void QMDebugMenuPresenter::OnStart() {
  SceneObject& object = GetObject();
  // The search finds this component too, so one result means it is alone and two mean that an
  // earlier copy was kept.
  const bool isSecondCopy = FindComponents<QMDebugMenuPresenter>().size() > 1;
  if (!Platform::Get().settings.developer.menu || isSecondCopy) return Destroy(object);

  KeepAcrossLoads(object);
  Root = _root;
  Root->SetActive(true);
  _menus = {object.AddComponent<InGame>(),  object.AddComponent<Player>(),
            object.AddComponent<Stage>(),   object.AddComponent<StatusUpgrade>(),
            object.AddComponent<Ad>(),      object.AddComponent<MasterData>(),
            object.AddComponent<Purchase>()};
  ObservableExtension::DefendChattering(_btn->OnClick()).Subscribe(this, [this] { Show(); });
}

void QMDebugMenuPresenter::AddRows() {
  for (const Ref<Menu>& menu : _menus) {
    // Set before the row can be tapped, because the page's Show dereferences its Root.
    menu->Root = _root;
    AddButton(menu->Title, [menu] {
      // The pages read services that are not up until the start-up sequence has ended.
      if (Scenes::I().ActiveName() != GlobalSceneName::Loading) menu->Show();
    });
  }
}

}  // namespace Ravelin::DebugMenu
