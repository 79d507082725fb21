/*
 * Puts the shared map's camera texture into an image and forwards Entry and Exit to the map's
 * manager. The manager is looked up at each call, and without one the calls do nothing.
 */
#include "InGame/UI/WorldMap/WorldMapPanelVM.h"

#include "Engine/Render/Texture.h"
#include "Engine/Ui/Widgets/RawImage.h"
#include "InGame/UI/WorldMap/WorldMapObjectGroupManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WorldMapPanelVM);

void WorldMapPanelVM::Describe(Fields& fields) { fields.Required("_rawImage", _rawImage); }

void WorldMapPanelVM::Init(std::shared_ptr<WorldMapPanelModel> model) {
  VM::Init(std::move(model));
  if (const auto map = WorldMapObjectGroupManager::Instance()) {
    _rawImage->SetTexture(map->RenderTexture());
  }
}

void WorldMapPanelVM::Entry(int currentStage, bool shouldAppealCurrentStage, bool isAllStageClear,
                            int stageId) const {
  if (const auto map = WorldMapObjectGroupManager::Instance()) {
    // This panel's object identifies the caller, so Exit has to pass the same one to release the
    // map.
    map->Entry(currentStage, shouldAppealCurrentStage, GetObject(), isAllStageClear, stageId);
  }
}

void WorldMapPanelVM::Exit() const {
  if (const auto map = WorldMapObjectGroupManager::Instance()) map->Exit(GetObject());
}

}  // namespace Ravelin::InGame
