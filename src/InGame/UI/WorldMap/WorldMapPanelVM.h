#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/MVVM/VM.h"
#include "Shared/Prelude.h"

namespace Engine {
class RawImage;
}  // namespace Engine

namespace Ravelin::InGame {

/// The map's window has no state of its own.
class WorldMapPanelModel final : public Model {};

/// A popup's window onto the world map. It stays blank in a scene that has no map.
class WorldMapPanelVM final : public VM<WorldMapPanelModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<WorldMapPanelModel> model) override;
  void Entry(int currentStage, bool shouldAppealCurrentStage, bool isAllStageClear,
             int stageId) const;
  void Exit() const;

 private:
  Ref<RawImage> _rawImage;
};

}  // namespace Ravelin::InGame
