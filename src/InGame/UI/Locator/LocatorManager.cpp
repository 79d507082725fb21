#include "InGame/UI/Locator/LocatorManager.h"

#include "InGame/UI/Locator/Locator.h"
#include "Shared/Utility/QMResource.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(LocatorManager);

void LocatorManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields.Required("_locatorRoot", _locatorRoot);
}

Ref<Locator> LocatorManager::CreateLocator(LocatorType type) const {
  const Template prefab =
      QMResource::LoadPrefab(fmt::format("Prefabs/UI/Locator/{}", EnumName(type)));
  const auto locator = Instantiate<Locator>(prefab, _locatorRoot);
  if (!locator) return nullptr;
  // Whatever pose the template was saved with, a pointer starts in the middle of the HUD.
  locator->GetTransform().SetLocalPosition({});
  locator->GetTransform().SetLocalScale(1);
  locator->Init();
  return locator;
}

}  // namespace Ravelin::InGame
